/*
 * Reads, makes and appends to files while keeping to regular ones. Reading checks the type by
 * path, opens, checks the descriptor again, then reads up to a bound; a failure there is thrown as
 * a FatalError. Making and appending return an error number instead and hand the open file over
 * through `out`. Appending keeps a file that has one name and swaps in a copy for one that has
 * more.
 */
#include "engine/storage/PlainFile.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/core/Error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// What stands at a place that should hold a plain file, or nothing when it is one.
std::optional<std::string> NotPlain(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISLNK(mode)) return "it is a symbolic link, not a plain file";
    if (S_ISDIR(mode)) return "it is a folder, not a plain file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a plain file";
    if (S_ISSOCK(mode)) return "it is a socket, not a plain file";
    return "it is a device, not a plain file";
}

// Divides down to whole units: 1536 bytes read as "1 kB", and a bound of 1 << 20 as "1 MB".
std::string Size(size_t bytes) {
    constexpr size_t Kilo = 1024, Mega = Kilo * Kilo;
    return bytes >= Mega   ? fmt::format("{} MB", bytes / Mega)
           : bytes >= Kilo ? fmt::format("{} kB", bytes / Kilo)
                           : fmt::format("{} bytes", bytes);
}

[[noreturn]] void Refuse(const fs::path& file, std::string_view why) {
    throw FatalError(fmt::format("Cannot read {}: {}.", file.string(), why));
}

}  // namespace

std::string Reason(int error) {
    std::string reason = std::strerror(error);
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

FatalError NoMemoryFor(const fs::path& file) {
    std::error_code unknown;
    const std::uintmax_t bytes = fs::file_size(file, unknown);
    return FatalError(fmt::format("Cannot read {}: there is not enough memory for it{}.", file.string(),
                                  unknown ? "" : fmt::format(" ({})", Size(bytes))));
}

std::optional<std::string> ReadPlainFileIfThere(const fs::path& file, size_t maxBytes) {
    // Looked at before it is opened, since opening some devices does something.
    struct stat about {};
    // lstat describes a link itself and not what it leads to, so a dangling link is refused below
    // instead of passing for a missing file.
    if (::lstat(file.c_str(), &about) != 0) {
        if (errno == ENOENT) return std::nullopt;
        Refuse(file, Reason(errno));
    }
    if (const auto why = NotPlain(about.st_mode)) Refuse(file, *why);

    // Asked again of what was opened, which may have been put there since.
    Descriptor in;
    // O_NONBLOCK keeps a named pipe from holding up the open until a writer comes; O_NOFOLLOW
    // turns a link put there since the first look into ELOOP.
    if (!in.Open(file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK)) {
        if (errno == ENOENT) return std::nullopt;
        Refuse(file, errno == ELOOP ? "it is a symbolic link, not a plain file" : Reason(errno));
    }
    if (::fstat(in.get(), &about) != 0) Refuse(file, Reason(errno));
    if (const auto why = NotPlain(about.st_mode)) Refuse(file, *why);
    const auto tooLarge = [&] { Refuse(file, fmt::format("it is larger than {}", Size(maxBytes))); };
    if (static_cast<size_t>(about.st_size) > maxBytes) tooLarge();

    // A file that grows while it is read stops at the bound all the same.
    std::string text(std::min(static_cast<size_t>(about.st_size), maxBytes) + 1, '\0');
    size_t length = 0;
    for (;;) {
        // The buffer starts one byte larger than the size fstat gave, so an unchanged file never
        // fills it. A full one means growth: with a bound of 100 and a file of 10 bytes it goes
        // from 11 to 22, 44, 88 and 101, and filling byte 101 proves the file too large.
        if (length == text.size()) {
            if (length > maxBytes) tooLarge();
            text.resize(std::min(text.size() * 2, maxBytes + 1));
        }
        const ssize_t read = ::read(in.get(), text.data() + length, text.size() - length);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) Refuse(file, Reason(errno));
        if (read == 0) break;
        length += static_cast<size_t>(read);
    }
    text.resize(length);
    return text;
}

std::string ReadPlainFile(const fs::path& file, size_t maxBytes) {
    std::optional<std::string> text = ReadPlainFileIfThere(file, maxBytes);
    if (!text) Refuse(file, Reason(ENOENT));
    return std::move(*text);
}

// A short write moves both the view and the offset on by what was written; an interrupted one
// counts as 0 bytes and is tried again.
bool WriteAllAt(int descriptor, std::string_view bytes, size_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0 && errno != EINTR) return false;
        const auto done = static_cast<size_t>(std::max<ssize_t>(written, 0));
        bytes.remove_prefix(done);
        offset += done;
    }
    return true;
}

int CreatePlainFile(const fs::path& file, Descriptor& out) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        // unlink refuses a folder with EISDIR or EPERM, depending on the system, and rmdir then
        // removes it only if it is empty. rmdir may report a full one as EEXIST, which becomes
        // ENOTEMPTY so that callers see one number.
        if (errno != EISDIR && errno != EPERM) return errno;
        if (::rmdir(file.c_str()) != 0) return errno == EEXIST ? ENOTEMPTY : errno;
    }
    // Exclusively: should anything stand there again, it is not ours to open.
    return out.Open(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK) ? 0 : errno;
}

namespace {

// Puts a copy of the file's contents that is its own in its place, and opens that to add to its end.
int AppendToACopy(const fs::path& file, const Descriptor& in, Descriptor& out) {
    // Beside the file, so that the rename stays within one file system and swaps the name in one
    // step.
    const fs::path copy = fs::path(file) += ".copying";
    Descriptor made;
    if (const int error = CreatePlainFile(copy, made)) return error;
    const auto copied = [&] {
        std::vector<char> buffer(size_t{64} << 10);
        for (size_t at = 0;;) {
            const ssize_t read = ::read(in.get(), buffer.data(), buffer.size());
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) return read == 0;
            if (!WriteAllAt(made.get(), std::string_view(buffer.data(), static_cast<size_t>(read)), at)) return false;
            at += static_cast<size_t>(read);
        }
    };
    // The rename comes last, so a failure before it leaves the file as it was. The errno is kept
    // before unlink can change it.
    if (!copied() || ::fcntl(made.get(), F_SETFL, O_APPEND) != 0 || ::rename(copy.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(copy.c_str());
        return error;
    }
    // Still valid after the rename, since a descriptor follows the file and not its name.
    out = std::move(made);
    return 0;
}

}  // namespace

int AppendToPlainFile(const fs::path& file, Descriptor& out) {
    struct stat about {};
    if (::lstat(file.c_str(), &about) == 0 && S_ISREG(about.st_mode)) {
        Descriptor opened;
        if (opened.Open(file, O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK) && ::fstat(opened.get(), &about) == 0 &&
            S_ISREG(about.st_mode)) {
            if (about.st_nlink <= 1) {
                out = std::move(opened);
                return 0;
            }
            // Its contents are another name's as well, which what the game adds must not reach.
            Descriptor in;
            // The descriptor above is write-only, so the contents are read through a second one.
            if (!in.Open(file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK)) return errno;
            return AppendToACopy(file, in, out);
        }
    }
    return CreatePlainFile(file, out);
}

}  // namespace engine
