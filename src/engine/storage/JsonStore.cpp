#include "engine/storage/JsonStore.h"

#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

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

// The thread that puts a store's changes on disk. Only the newest waits: it holds all the others.
class JsonStore::Behind {
public:
    explicit Behind(const JsonStore& store) : _store(store), _thread([this] { Run(); }) {}
    // Writes what waits first.
    ~Behind() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _thread.join();
    }
    Behind(const Behind&) = delete;
    Behind& operator=(const Behind&) = delete;

    void Hand(Json entries) {
        {
            const std::scoped_lock lock(_mutex);
            _waiting = std::move(entries);
        }
        _changed.notify_all();
    }
    void Wait() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_waiting && !_writing; });
    }
    std::optional<std::string> refusal() {
        const std::scoped_lock lock(_mutex);
        return _refusal;
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [this] { return _waiting || _stopping; });
            if (!_waiting) return;
            const Json entries = *std::exchange(_waiting, std::nullopt);
            // Once the disk has refused, the file stays as it was and the app is ending.
            if (!_refusal) {
                _writing = true;
                lock.unlock();
                std::optional<std::string> refused;
                try {
                    _store.Replace(entries);
                } catch (const std::exception& error) {
                    refused = error.what();
                }
                lock.lock();
                _writing = false;
                _refusal = std::move(refused);
            }
            _changed.notify_all();
        }
    }

    const JsonStore& _store;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<Json> _waiting;
    bool _writing = false, _stopping = false;
    std::optional<std::string> _refusal;
    std::thread _thread;  // last: it starts once the rest stands
};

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

JsonStore::~JsonStore() {
    if (!_behind) return;
    _behind->Wait();
    const std::optional<std::string> refused = _behind->refusal();
    if (refused && !_refusalHeard) Log::Error("{}", *refused);
}

void JsonStore::WriteBehind() {
    if (!_behind) _behind = std::make_unique<Behind>(*this);
}

void JsonStore::Flush() const {
    if (_behind) _behind->Wait();
}

void JsonStore::ThrowIfRefused() const {
    if (!_behind) return;
    std::optional<std::string> refused = _behind->refusal();
    if (!refused) return;
    _refusalHeard = true;
    throw FatalError(std::move(*refused));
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
    if (_behind) {
        ThrowIfRefused();
        _behind->Hand(changed);
    } else {
        Replace(changed);
    }
    _entries = std::move(changed);
}

void JsonStore::Replace(const Json& entries) const {
    // The old file lives on under a second name. That is only a safety net, so going without it is no failure.
    std::error_code ignored;
    fs::remove(Sibling(Previous), ignored);
    fs::create_hard_link(_file, Sibling(Previous), ignored);
    Write(_file, entries);
}

void JsonStore::CreateBackup() const {
    // The copies share the temporary file with the changes.
    Flush();
    ThrowIfRefused();
    Write(Numbered(Backup, CountNumbered(Backup) + 1), _entries);
}

void JsonStore::KeepAside() {
    // An entry that is never written again is found unreadable at every start; one copy of it is enough.
    Flush();
    ThrowIfRefused();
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
