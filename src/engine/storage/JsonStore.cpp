#include "engine/storage/JsonStore.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/PlainFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Damaged = "damaged";
constexpr std::string_view Backup = "backup";
constexpr std::string_view Previous = ".previous";

// Anything that stands there, a link that leads nowhere too.
bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

Json ParseObject(const std::string& text, bool aside = false) {
    Json json = Json::Parse(text, aside);
    if (!json.isObject()) throw ContentError("it is no JSON object");
    return json;
}

// A copy that cannot be read or parsed is no good copy.
std::optional<Json> ReadCopy(const fs::path& file, size_t largest) {
    try {
        return ParseObject(ReadPlainFileIfThere(file, largest).value_or(""));
    } catch (const ContentError&) {
        return std::nullopt;
    } catch (const FatalError&) {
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

// The thread that puts a store's changes on disk. It keeps a copy of the entries of its own, and is handed only what
// changed, so that a change costs the frame nothing of the size of the file. The changes that wait go to disk as one.
class JsonStore::Behind {
public:
    // The thread makes its copy of the entries itself, before any change: for a large file that takes longer than
    // a frame may.
    Behind(const JsonStore& store, std::function<Json()> entries)
        : _store(store), _thread([this, entries = std::move(entries)]() mutable { Run(std::move(entries)); }) {}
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

    // A value of nothing removes the key.
    void Hand(std::string_view key, std::optional<Json> value) {
        {
            const std::scoped_lock lock(_mutex);
            _waiting.emplace_back(key, std::move(value));
        }
        _changed.notify_all();
    }
    void Wait() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _waiting.empty() && !_writing; });
    }
    std::optional<std::string> refusal() {
        const std::scoped_lock lock(_mutex);
        return _refusal;
    }

private:
    void Run(std::function<Json()> entries) {
        std::optional<std::string> refused;
        try {
            _entries = entries();
        } catch (const std::exception& error) {
            refused = error.what();
        }
        entries = nullptr;  // and with it what it was made from
        std::unique_lock lock(_mutex);
        _refusal = std::move(refused);
        for (;;) {
            _changed.wait(lock, [this] { return !_waiting.empty() || _stopping; });
            if (_waiting.empty()) return;
            Changes changes = std::exchange(_waiting, {});
            // Once the disk has refused, the file stays as it was and the app is ending.
            if (!_refusal) {
                _writing = true;
                lock.unlock();
                std::optional<std::string> refused;
                try {
                    for (auto& [key, value] : changes) {
                        if (value) {
                            _entries.Set(key, std::move(*value));
                        } else {
                            _entries.Remove(key);
                        }
                    }
                    _store.Replace(_entries);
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

    using Changes = std::vector<std::pair<std::string, std::optional<Json>>>;

    const JsonStore& _store;
    Json _entries = Json::Object();  // only the thread's
    std::mutex _mutex;
    std::condition_variable _changed;
    Changes _waiting;
    bool _writing = false, _stopping = false;
    std::optional<std::string> _refusal;
    std::thread _thread;  // last: it starts once the rest stands
};

JsonStore::JsonStore(fs::path file, size_t largest) : _file(std::move(file)), _largest(largest) {
    // What is there and cannot be read (a link, a pipe, a folder, a file without end, one that may not be read) ends
    // the app as it stands: only a file that is read and cannot be parsed is set aside.
    // Nor is one that there is not enough memory to read: it is no first start, and no damage either.
    try {
        std::optional<std::string> text = ReadPlainFileIfThere(_file, _largest);
        if (!text) return;
        try {
            _entries = ParseObject(*text);
            _text = std::move(*text);
        } catch (const ContentError& error) {
            Recover(*text, error.what());
        }
    } catch (const std::bad_alloc&) {
        throw NoMemoryFor(_file);
    }
}

JsonStore::~JsonStore() {
    if (!_behind) return;
    _behind->Wait();
    const std::optional<std::string> refused = _behind->refusal();
    if (refused && !_refusalHeard) Log::Error("{}", *refused);
}

void JsonStore::WriteBehind() {
    if (_behind) return;
    // Read afresh from the same text on the store's thread, while the frames go on: copying a large save here would
    // hold up a frame for longer than reading it did.
    if (_text) {
        _behind = std::make_unique<Behind>(*this, [this, text = *std::exchange(_text, std::nullopt)] {
            // On this thread alone: the frames go on meanwhile, and the loading screen's want the other cores.
            try {
                return ParseObject(text, /*aside=*/true);
            } catch (const std::bad_alloc&) {
                throw NoMemoryFor(_file);
            }
        });
    } else {
        _behind = std::make_unique<Behind>(*this, [copy = _entries]() mutable { return std::move(copy); });
    }
}

void JsonStore::Flush() const {
    if (_behind) _behind->Wait();
}

void JsonStore::ThrowIfRefused() const {
    if (!_behind) return;
    std::optional<std::string> refused = _behind->refusal();
    if (!refused) return;
    _refusalHeard = true;
    throw FatalError(*refused);
}

void JsonStore::Recover(std::string_view text, std::string_view why) {
    const fs::path aside = Numbered(Damaged, CountNumbered(Damaged) + 1);
    // Copied, not moved: a crash from here on must not look like a first start.
    try {
        Write(aside, text);
    } catch (const FatalError& error) {
        throw FatalError(fmt::format("{} is damaged and cannot be set aside: {}", _file.string(), error.what()));
    }

    std::optional<Json> copy = ReadCopy(Sibling(Previous), _largest);
    for (int number = CountNumbered(Backup); !copy && number > 0; --number) {
        copy = ReadCopy(Numbered(Backup, number), _largest);
    }
    Log::Error("{} is damaged ({}). It is kept as {}, and {}.", _file.string(), why, aside.filename().string(),
               copy ? "the newest good copy takes over" : "a fresh one takes over");
    if (copy) _entries = std::move(*copy);
    Write(_file, _entries.Dump(2) + "\n");
}

void JsonStore::Set(std::string_view key, Json value) {
    Change(key, std::move(value));
}

void JsonStore::Remove(std::string_view key) {
    if (Find(key)) Change(key, std::nullopt);
}

void JsonStore::Change(std::string_view key, std::optional<Json> value) {
    // Changed in place: copying every entry for each change would take the square of them.
    const auto apply = [this, key](std::optional<Json> to) {
        if (to) {
            _entries.Set(key, std::move(*to));
        } else {
            _entries.Remove(key);
        }
    };
    if (_behind) {
        ThrowIfRefused();
        apply(value);
        _behind->Hand(key, std::move(value));
        return;
    }
    // The text read no longer holds the entries.
    _text.reset();
    // Put back should the disk refuse.
    std::optional<Json> was;
    if (const Json* found = Find(key)) was = *found;
    apply(std::move(value));
    try {
        Replace(_entries);
    } catch (...) {
        apply(std::move(was));
        throw;
    }
}

void JsonStore::Replace(const Json& entries) const {
    // The old file lives on under a second name. That is only a safety net, so going without it is no failure.
    std::error_code ignored;
    fs::remove(Sibling(Previous), ignored);
    fs::create_hard_link(_file, Sibling(Previous), ignored);
    Write(_file, entries.Dump(2) + "\n");
}

void JsonStore::CreateBackup() const {
    // The copies share the temporary file with the changes.
    Flush();
    ThrowIfRefused();
    Write(Numbered(Backup, CountNumbered(Backup) + 1), _entries.Dump(2) + "\n");
}

fs::path JsonStore::KeepAside() {
    // An entry that is never written again is found unreadable at every start; one copy of it is enough.
    Flush();
    ThrowIfRefused();
    const int count = CountNumbered(Damaged);
    if (count > 0 && ReadCopy(Numbered(Damaged, count), _largest) == _entries) return Numbered(Damaged, count);
    Write(Numbered(Damaged, count + 1), _entries.Dump(2) + "\n");
    return Numbered(Damaged, count + 1);
}

void JsonStore::Write(const fs::path& file, std::string_view text) const {
    // Made afresh, so that nothing that stands there is followed or waited on; the rename then replaces whatever
    // stands at the file's own name, a link included, rather than writing through it.
    const fs::path temporary = Sibling(".writing");
    const auto step = [&](WriteStep which, const auto& succeeds) {
        int error = sabotage ? sabotage(which) : 0;
        if (error == 0 && succeeds()) return;
        if (error == 0) error = errno;
        if (which == WriteStep::Open && error == ENOTEMPTY) {
            throw FatalError(fmt::format("Cannot write {}: {} is a folder in the way.", file.string(),
                                         temporary.filename().string()));
        }
        ::unlink(temporary.c_str());
        throw FatalError(fmt::format("Cannot write {}: {}.", file.string(), std::strerror(error)));
    };
    Descriptor out, folder;
    step(WriteStep::Open, [&] {
        errno = CreatePlainFile(temporary, out);
        return errno == 0;
    });
    step(WriteStep::Write, [&] { return WriteAll(out.get(), text); });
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
