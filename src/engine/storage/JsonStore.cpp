#include "engine/storage/JsonStore.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/Descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Damaged = "damaged";
constexpr std::string_view Backup = "backup";
constexpr std::string_view Previous = ".previous";

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

std::optional<std::string> ReadText(const fs::path& file) {
    std::error_code error;
    // Asked first: opening a pipe would wait for ever.
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

Json ParseObject(const std::string& text) {
    Json json = Json::Parse(text);
    if (!json.isObject()) throw ContentError("it is no JSON object");
    return json;
}

std::optional<Json> ReadCopy(const fs::path& file) {
    try {
        return ParseObject(ReadText(file).value_or(""));
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

}  // namespace

JsonStore::JsonStore(fs::path file) : _file(std::move(file)) {
    if (!Exists(_file)) return;
    const std::optional<std::string> text = ReadText(_file);
    if (!text) throw FatalError(fmt::format("Cannot read {}.", _file.string()));
    try {
        _entries = ParseObject(*text);
    } catch (const ContentError& error) {
        Recover(error.what());
    }
}

void JsonStore::Recover(std::string_view why) {
    const fs::path aside = Numbered(Damaged, CountNumbered(Damaged) + 1);
    std::error_code error;
    // Copied, not moved: a crash from here on must not look like a first start.
    fs::copy_file(_file, aside, error);
    if (error) {
        // A full disk leaves a stump, which would pass for the copy.
        ::unlink(aside.c_str());
        throw FatalError(fmt::format("{} is damaged and cannot be set aside: {}.", _file.string(), error.message()));
    }

    std::optional<Json> copy = ReadCopy(Sibling(Previous));
    for (int number = CountNumbered(Backup); !copy && number > 0; --number) copy = ReadCopy(Numbered(Backup, number));
    Log::Error("{} is damaged ({}). It is kept as {}, and {}.", _file.string(), why, aside.filename().string(),
               copy ? "the newest good copy takes over" : "a fresh one takes over");
    if (copy) _entries = std::move(*copy);
    Write(_file, _entries);
}

void JsonStore::Set(std::string_view key, Json value) {
    Json changed = _entries;
    changed.Set(key, std::move(value));
    // The old file lives on under a second name. That is only a safety net, so going without it is no failure.
    std::error_code ignored;
    fs::remove(Sibling(Previous), ignored);
    fs::create_hard_link(_file, Sibling(Previous), ignored);
    Write(_file, changed);
    _entries = std::move(changed);
}

void JsonStore::CreateBackup() const {
    Write(Numbered(Backup, CountNumbered(Backup) + 1), _entries);
}

void JsonStore::KeepAside() {
    // An entry that is never written again is found unreadable at every start; one copy of it is enough.
    const int count = CountNumbered(Damaged);
    if (count == 0 || ReadCopy(Numbered(Damaged, count)) != _entries) Write(Numbered(Damaged, count + 1), _entries);
}

void JsonStore::Write(const fs::path& file, const Json& entries) const {
    const fs::path temporary = Sibling(".writing");
    const auto step = [&](WriteStep which, const auto& succeeds) {
        int error = sabotage ? sabotage(which) : 0;
        if (error == 0 && succeeds()) return;
        if (error == 0) error = errno;
        ::unlink(temporary.c_str());
        throw FatalError(fmt::format("Cannot write {}: {}.", file.string(), std::strerror(error)));
    };
    Descriptor out, folder;
    step(WriteStep::Open, [&] { return out.Open(temporary, O_WRONLY | O_CREAT | O_TRUNC); });
    step(WriteStep::Write, [&] { return WriteAll(out.get(), entries.Dump(2) + "\n"); });
    step(WriteStep::Sync, [&] { return ::fsync(out.get()) == 0; });
    step(WriteStep::Rename, [&] { return ::rename(temporary.c_str(), file.c_str()) == 0; });
    step(WriteStep::SyncFolder,
         [&] { return folder.Open(file.parent_path(), O_RDONLY) && ::fsync(folder.get()) == 0; });
}

fs::path JsonStore::Sibling(std::string_view suffix) const {
    return fs::path(_file) += suffix;
}

fs::path JsonStore::Numbered(std::string_view kind, int number) const {
    return Sibling(fmt::format(".{}-{}", kind, number));
}

int JsonStore::CountNumbered(std::string_view kind) const {
    int count = 0;
    while (Exists(Numbered(kind, count + 1))) ++count;
    return count;
}

}  // namespace engine
