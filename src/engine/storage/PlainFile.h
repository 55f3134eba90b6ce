#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/storage/internal/Descriptor.h"

// Whatever a user leaves where the game reads or writes (a link to elsewhere, a named pipe, a device, a folder, a
// file without end) is refused or replaced, never followed, waited on or read whole.
namespace engine {

// Reads a whole plain file: refuses (throws FatalError, one line naming the file) a link, a pipe, a device, a folder,
// or a file over maxBytes, before reading it whole. Opened with no link followed and without blocking.
std::string ReadPlainFile(const std::filesystem::path& file, size_t maxBytes);
// The same, but nothing when no file stands there at all. A link that leads nowhere does stand there, and is refused.
std::optional<std::string> ReadPlainFileIfThere(const std::filesystem::path& file, size_t maxBytes);
// The one line for a file that there is not enough memory to read whole or to hold once read.
FatalError NoMemoryFor(const std::filesystem::path& file);

// Writes all the bytes from the offset on, through interruptions and short writes; false with errno set if it cannot.
bool WriteAllAt(int descriptor, std::string_view bytes, size_t offset);
// Makes `file` afresh as an empty plain file, open for writing. Whatever stood there (a file, a link, a pipe, a
// device, an empty folder) is removed, never followed or opened. Returns 0, or the error number of the failure
// (ENOTEMPTY for a folder that holds something).
int CreatePlainFile(const std::filesystem::path& file, Descriptor& out);
// Opens a plain file to add to its end, making it when it is not there. Anything but a plain file is replaced as
// above, and so is a plain file that shares its contents with another name (a hard link): by a copy of them that is
// its own, by way of NAME.copying, so that the other name is never written through. Returns 0 or the error number.
int AppendToPlainFile(const std::filesystem::path& file, Descriptor& out);

// An error number as the end of a sentence: "permission denied".
std::string Reason(int error);

}  // namespace engine
