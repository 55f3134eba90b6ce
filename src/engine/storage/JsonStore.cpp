#include "engine/storage/JsonStore.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/PlainFile.h"
#include "engine/storage/internal/Descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Damaged = "damaged";
constexpr std::string_view Backup = "backup";
constexpr std::string_view Previous = ".previous";
// Each line of a journal is one change: ["key", value] sets the key, ["key"] removes it.
constexpr std::string_view Journal = ".journal";
// A journal that the store's thread is folding into the file, while the changes go on into a fresh one.
constexpr std::string_view Folding = ".journal.folding";

// Anything that stands there, a link that leads nowhere too.
bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

fs::path Numbered(const fs::path& file, std::string_view kind, int number) {
    return fs::path(file) += fmt::format(".{}-{}", kind, number);
}

int CountNumbered(const fs::path& file, std::string_view kind) {
    int count = 0;
    while (Exists(Numbered(file, kind, count + 1))) ++count;
    return count;
}

Json ParseObject(std::string_view text, bool aside = false) {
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

// At the offset given, whatever the descriptor's own.
bool SyncFolder(const fs::path& file) {
    Descriptor folder;
    return folder.Open(file.parent_path(), O_RDONLY) && ::fsync(folder.get()) == 0;
}

std::string JournalLine(std::string_view key, const std::optional<Json>& value) {
    std::vector<Json> change{Json(key)};
    if (value) change.push_back(*value);
    return Json::Array(std::move(change)).Dump() + "\n";
}

// Applies a journal's whole lines to the entries, in order; a last line without its end was being added as the app
// stopped, and its change never counted as made. Returns why a line cannot be read, and applies none after it.
std::optional<std::string> Replay(std::string_view text, Json& entries) {
    for (int number = 1;; ++number) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        Json change;
        try {
            change = Json::Parse(line);
        } catch (const ContentError& error) {
            return fmt::format("line {}: {}", number, error.what());
        }
        const size_t size = change.size();
        if (!change.isArray() || size < 1 || size > 2 || !change.items()[0].isString()) {
            return fmt::format("line {} is no change", number);
        }
        const std::string& key = change.items()[0].string();
        if (size == 2) {
            entries.Set(key, change.items()[1]);
        } else {
            entries.Remove(key);
        }
    }
}

}  // namespace

// The store's own thread, which writes the whole file where a frame should not wait for it: a journal's fold, and
// the copies. It keeps a copy of the entries of its own and is handed only what changed, so that a change costs the
// frame nothing of the size of the file, and each copy holds the entries as they stood when it was asked for.
class JsonStore::Copier {
public:
    using Kept = std::function<void(const fs::path&)>;

    // The thread makes its copy of the entries itself, before any change: for a large file that takes longer than
    // a frame may.
    Copier(const JsonStore& store, std::function<Json()> entries)
        : _store(store), _thread([this, entries = std::move(entries)]() mutable { Run(std::move(entries)); }) {}
    // Does what waits first.
    ~Copier() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _thread.join();
    }
    Copier(const Copier&) = delete;
    Copier& operator=(const Copier&) = delete;

    // A value of nothing removes the key.
    void Hand(std::string_view key, std::optional<Json> value) {
        Add({.kind = Kind::Change, .key = std::string(key), .value = std::move(value)});
    }
    void Fold() {
        const std::scoped_lock lock(_mutex);
        _folding = true;
        _waiting.push_back({.kind = Kind::Fold});
        _changed.notify_all();
    }
    void Backup() { Add({.kind = Kind::Backup}); }
    void Aside(Kept kept) { Add({.kind = Kind::Aside, .kept = std::move(kept)}); }

    void Wait() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _waiting.empty() && !_working; });
    }
    // A fold that the disk refused leaves its journal, which is never folded over.
    bool folding() {
        const std::scoped_lock lock(_mutex);
        return _folding;
    }
    // The copies done since the last call, and the refusal, if any.
    std::pair<std::vector<std::pair<Kept, fs::path>>, std::optional<std::string>> Take() {
        const std::scoped_lock lock(_mutex);
        return {std::exchange(_kept, {}), _refusal};
    }

private:
    enum class Kind { Change, Fold, Backup, Aside };
    struct Job {
        Kind kind;
        std::string key;
        std::optional<Json> value;
        Kept kept;
    };

    void Add(Job job) {
        {
            const std::scoped_lock lock(_mutex);
            _waiting.push_back(std::move(job));
        }
        _changed.notify_all();
    }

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
            std::vector<Job> jobs = std::exchange(_waiting, {});
            _working = true;
            lock.unlock();
            std::vector<std::pair<Kept, fs::path>> kept;
            bool folded = false;
            std::optional<std::string> failed;
            try {
                for (Job& job : jobs) Do(job, kept, folded);
            } catch (const std::exception& error) {
                failed = error.what();
            }
            lock.lock();
            _working = false;
            // Once the disk has refused, the files stay as they are and the app is ending.
            if (!_refusal) _refusal = std::move(failed);
            if (folded) _folding = false;
            std::ranges::move(kept, std::back_inserter(_kept));
            _changed.notify_all();
        }
    }

    void Do(Job& job, std::vector<std::pair<Kept, fs::path>>& kept, bool& folded) {
        switch (job.kind) {
            case Kind::Change:
                if (job.value) {
                    _entries.Set(job.key, std::move(*job.value));
                } else {
                    _entries.Remove(job.key);
                }
                return;
            case Kind::Fold:
                if (Refused()) return;
                _store.Fold(_entries, /*all=*/false);
                folded = true;
                return;
            case Kind::Backup:
                if (!Refused()) _store.KeepCopy(_entries, engine::Backup);
                return;
            case Kind::Aside:
                if (!Refused()) kept.emplace_back(std::move(job.kept), _store.KeepCopy(_entries, Damaged));
                return;
        }
    }

    bool Refused() {
        const std::scoped_lock lock(_mutex);
        return _refusal.has_value();
    }

    const JsonStore& _store;
    Json _entries = Json::Object();  // only the thread's
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Job> _waiting;
    bool _working = false, _stopping = false, _folding = false;
    std::optional<std::string> _refusal;
    std::vector<std::pair<Kept, fs::path>> _kept;
    std::thread _thread;  // last: it starts once the rest stands
};

JsonStore::JsonStore(fs::path file, size_t largest)
    : foldPast(std::min(JournalFoldedPast, largest / 4)), _file(std::move(file)), _largest(largest) {
    // Nor is a file that there is not enough memory to read: it is no first start, and no damage either.
    try {
        Open();
    } catch (const std::bad_alloc&) {
        throw NoMemoryFor(_file);
    }
}

void JsonStore::Open() {
    // What is there and cannot be read (a link, a pipe, a folder, a file without end, one that may not be read) ends
    // the app as it stands: only a file that is read and cannot be parsed is set aside.
    std::optional<std::string> text = ReadPlainFileIfThere(_file, _largest);
    if (text) {
        try {
            _entries = ParseObject(*text);
        } catch (const ContentError& error) {
            Recover(*text, error.what());
            text.reset();
        }
    }

    // Journals left by an app that did not end as it should: their changes are folded into the file at once.
    bool journaled = false;
    for (const std::string_view suffix : {Folding, Journal}) {
        const fs::path journal = Sibling(suffix);
        const std::optional<std::string> lines = ReadPlainFileIfThere(journal, _largest);
        if (!lines) continue;
        journaled = true;
        const std::optional<std::string> damage = Replay(*lines, _entries);
        if (!damage) continue;
        const fs::path aside = Numbered(journal, Damaged, CountNumbered(journal, Damaged) + 1);
        try {
            Write(aside, *lines);
        } catch (const FatalError& error) {
            throw FatalError(fmt::format("{} is damaged and cannot be set aside: {}", journal.string(), error.what()));
        }
        Log::Error("{} is damaged ({}). It is kept as {}, and the changes before the damage stand.", journal.string(),
                   *damage, aside.filename().string());
        break;
    }
    if (journaled) {
        Fold(_entries, /*all=*/true);
        text.reset();
    }

    // The thread reads its entries afresh from the same text, while the frames go on: copying a large save here
    // would hold up the start for longer than reading it did.
    if (text) {
        _copier = std::make_unique<Copier>(*this, [this, text = std::move(*text)] {
            // On this thread alone: the frames go on meanwhile, and the loading screen's want the other cores.
            try {
                return ParseObject(text, /*aside=*/true);
            } catch (const std::bad_alloc&) {
                throw NoMemoryFor(_file);
            }
        });
    } else {
        _copier = std::make_unique<Copier>(*this, [copy = _entries]() mutable { return std::move(copy); });
    }
}

JsonStore::~JsonStore() {
    _copier->Wait();
    auto [kept, refused] = _copier->Take();
    for (auto& [tell, copy] : kept) tell(copy);
    if (refused && !_refusalHeard) Log::Error("{}", *refused);
    _copier.reset();
    // A journal that took no change is empty.
    if (!_journaled) {
        if (_journal) ::unlink(Sibling(Journal).c_str());
        return;
    }
    _journal.reset();
    try {
        Fold(_entries, /*all=*/true);
    } catch (const FatalError& error) {
        // After a refusal the app is ending with its reason already.
        if (!_refusalHeard) {
            Log::Error("{} Its changes are kept in {} for the next start.", error.what(),
                       Sibling(Journal).filename().string());
        }
    }
}

Json JsonStore::Read(const fs::path& file, size_t largest) {
    Json entries = ParseObject(ReadPlainFileIfThere(file, largest).value_or("{}"));
    for (const std::string_view suffix : {Folding, Journal}) {
        const std::optional<std::string> lines = ReadPlainFileIfThere(fs::path(file) += suffix, largest);
        if (lines && Replay(*lines, entries)) break;
    }
    return entries;
}

void JsonStore::Recover(std::string_view text, std::string_view why) {
    const fs::path aside = Numbered(_file, Damaged, CountNumbered(_file, Damaged) + 1);
    // Copied, not moved: a crash from here on must not look like a first start.
    try {
        Write(aside, text);
    } catch (const FatalError& error) {
        throw FatalError(fmt::format("{} is damaged and cannot be set aside: {}", _file.string(), error.what()));
    }

    std::optional<Json> copy = ReadCopy(Sibling(Previous), _largest);
    for (int number = CountNumbered(_file, Backup); !copy && number > 0; --number) {
        copy = ReadCopy(Numbered(_file, Backup, number), _largest);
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
    if (_journalBytes >= foldPast && !_copier->folding()) StartFolding();
    Append(JournalLine(key, value));
    // Changed in place: copying every entry for each change would take the square of them.
    if (value) {
        _entries.Set(key, *value);
    } else {
        _entries.Remove(key);
    }
    _copier->Hand(key, std::move(value));
}

void JsonStore::Append(std::string_view line) {
    const fs::path journal = Sibling(Journal);
    if (_broken) throw FatalError(*_broken);
    if (_journalBytes + line.size() > _largest) {
        throw FatalError(fmt::format("Cannot write {}: it would be larger than the file's bound.", journal.string()));
    }
    if (!_journal) {
        auto opened = std::make_unique<Descriptor>();
        Step(WriteStep::Open, journal, [&] {
            errno = CreatePlainFile(journal, *opened);
            return errno == 0;
        });
        _journal = std::move(opened);
        _journalBytes = 0;
        _journalNamed = false;
    }
    try {
        Step(WriteStep::Write, journal, [&] { return WriteAllAt(_journal->get(), line, _journalBytes); });
        Step(WriteStep::Sync, journal, [&] { return ::fdatasync(_journal->get()) == 0; });
        // A journal made afresh is only found again once the folder that names it is on disk too.
        if (!_journalNamed) Step(WriteStep::SyncFolder, journal, [&] { return SyncFolder(journal); });
        _journalNamed = true;
    } catch (const FatalError& error) {
        // What was written of the line is taken back, so that the next change starts a line of its own.
        if (::ftruncate(_journal->get(), static_cast<off_t>(_journalBytes)) != 0 || ::fdatasync(_journal->get()) != 0) {
            _broken = error.what();
        }
        _refusalHeard = true;
        throw;
    }
    _journalBytes += line.size();
    _journaled = true;
}

void JsonStore::StartFolding() {
    const fs::path journal = Sibling(Journal);
    Step(WriteStep::Rename, journal, [&] { return ::rename(journal.c_str(), Sibling(Folding).c_str()) == 0; });
    // The next change makes the fresh journal, and syncs the folder that names both.
    _journal.reset();
    _journalBytes = 0;
    _copier->Fold();
}

void JsonStore::Fold(const Json& entries, bool all) const {
    Replace(entries);
    // Gone from the folder before the next start reads it again; should the removal not reach the disk, the journal
    // is read a second time, which changes nothing, since each line sets a key as the file has it.
    const auto remove = [this](std::string_view suffix) {
        const fs::path journal = Sibling(suffix);
        if (::unlink(journal.c_str()) != 0 && errno != ENOENT) {
            throw FatalError(fmt::format("Cannot remove {}: {}.", journal.string(), std::strerror(errno)));
        }
    };
    remove(Folding);
    if (all) remove(Journal);
    Step(WriteStep::SyncFolder, _file, [this] { return SyncFolder(_file); });
}

void JsonStore::Replace(const Json& entries) const {
    // The old file lives on under a second name. That is only a safety net, so going without it is no failure.
    std::error_code ignored;
    fs::remove(Sibling(Previous), ignored);
    fs::create_hard_link(_file, Sibling(Previous), ignored);
    Write(_file, entries.Dump(2) + "\n");
}

void JsonStore::CreateBackup() {
    _copier->Backup();
}

void JsonStore::KeepAside(std::function<void(const fs::path&)> kept) {
    _copier->Aside(std::move(kept));
}

void JsonStore::Flush() const {
    _copier->Wait();
}

void JsonStore::Report() {
    auto [kept, refused] = _copier->Take();
    for (auto& [tell, copy] : kept) tell(copy);
    if (!refused) return;
    _refusalHeard = true;
    throw FatalError(*refused);
}

fs::path JsonStore::KeepCopy(const Json& entries, std::string_view kind) const {
    // An entry that is never written again is found unreadable at every start; one copy of it is enough.
    const int count = CountNumbered(_file, kind);
    if (kind == Damaged && count > 0 && ReadCopy(Numbered(_file, kind, count), _largest) == entries) {
        return Numbered(_file, kind, count);
    }
    Write(Numbered(_file, kind, count + 1), entries.Dump(2) + "\n");
    return Numbered(_file, kind, count + 1);
}

void JsonStore::Step(WriteStep which, const fs::path& file, const std::function<bool()>& succeeds) const {
    int error = sabotage ? sabotage(which) : 0;
    if (error == 0 && succeeds()) return;
    if (error == 0) error = errno;
    throw FatalError(fmt::format("Cannot write {}: {}.", file.string(), std::strerror(error)));
}

void JsonStore::Write(const fs::path& file, std::string_view text) const {
    // Made afresh, so that nothing that stands there is followed or waited on; the rename then replaces whatever
    // stands at the file's own name, a link included, rather than writing through it.
    const fs::path temporary = Sibling(".writing");
    try {
        Descriptor out;
        Step(WriteStep::Open, file, [&] {
            errno = CreatePlainFile(temporary, out);
            if (errno == ENOTEMPTY) {
                throw FatalError(fmt::format("Cannot write {}: {} is a folder in the way.", file.string(),
                                             temporary.filename().string()));
            }
            return errno == 0;
        });
        Step(WriteStep::Write, file, [&] { return WriteAllAt(out.get(), text, 0); });
        Step(WriteStep::Sync, file, [&] { return ::fsync(out.get()) == 0; });
        Step(WriteStep::Rename, file, [&] { return ::rename(temporary.c_str(), file.c_str()) == 0; });
    } catch (const FatalError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    Step(WriteStep::SyncFolder, file, [&] { return SyncFolder(file); });
}

fs::path JsonStore::Sibling(std::string_view suffix) const {
    return fs::path(_file) += suffix;
}

}  // namespace engine
