#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Json.h"

namespace engine {

class Descriptor;

// A file that holds one JSON object, key by key. Every change is on disk before it returns: it is added as one line
// to NAME.journal and synced. The journal is folded into the file, whole, on a thread of the store's own once it has
// grown, at the next start after a crash, and as the store ends, which leaves the file alone to hold everything.
//
// A file that cannot be parsed is never overwritten: it becomes NAME.damaged-N, the error is logged, and the newest
// good copy takes over: NAME.previous (as it was before its last fold), else the last NAME.backup-N, else nothing.
class JsonStore {
public:
    enum class WriteStep { Open, Write, Sync, Rename, SyncFolder };

    // Room for a save of some hundred thousand keys, and not for a stray file that would take long to read whole.
    static constexpr size_t LargestSave = size_t{64} << 20;
    // Some ten thousand changes of a value each, which a start after a crash reads again in a few milliseconds.
    static constexpr size_t JournalFoldedPast = size_t{1} << 20;

    // Throws a FatalError for a file or journal that is there but cannot be read: a link, anything but a plain file,
    // or one of more than `largest` bytes; and for a journal that cannot be folded into the file.
    explicit JsonStore(std::filesystem::path file, size_t largest = LargestSave);
    // Waits for the copies under way, then folds the journal into the file.
    ~JsonStore();
    JsonStore(const JsonStore&) = delete;
    JsonStore& operator=(const JsonStore&) = delete;

    // The entries as they stand on disk, the journal's changes included, without writing anything: for looking at
    // the file of a store that is open elsewhere. Throws as the constructor does, and for a damaged file.
    static Json Read(const std::filesystem::path& file, size_t largest = LargestSave);

    const Json* Find(std::string_view key) const { return _entries.Find(key); }
    // These throw a FatalError when the disk refuses, and leave the store and the disk as they were.
    void Set(std::string_view key, Json value);
    void Remove(std::string_view key);

    // A copy of the whole file as it stands now, NAME.backup-N, written on the store's thread. A copy the disk refuses
    // is thrown by the next Report.
    void CreateBackup();
    // Copies the file to NAME.damaged-N, for when one entry of it is unreadable and will be overwritten. The next
    // Report (or the store's end) hands `kept` the copy, which is the last one when that already holds the same.
    void KeepAside(std::function<void(const std::filesystem::path&)> kept);
    const std::filesystem::path& file() const { return _file; }

    // Waits until the copies and folds under way are on disk or refused.
    void Flush() const;
    // Without waiting: throws a FatalError if the disk has refused a copy or a fold, and hands the copies that are
    // done to those who asked for them.
    void Report();

    // For tests: returns the error number with which a step fails, or 0. It is called on the store's thread for the
    // copies and the folds; set it while none is under way.
    std::function<int(WriteStep)> sabotage;
    // The size of journal past which the next change has it folded: a quarter of the file's bound at most. For tests.
    size_t foldPast;

private:
    class Copier;

    // Reads the file and the journals that an app which did not end as it should left beside it.
    void Open();
    void Change(std::string_view key, std::optional<Json> value);
    // Adds the line to the journal and syncs it, or throws with the journal as it was.
    void Append(std::string_view line);
    // Hands the journal to the store's thread to fold, and starts a fresh one.
    void StartFolding();
    // Puts the entries in place of the file, then removes the journal being folded, and with `all` the one being
    // added to as well.
    void Fold(const Json& entries, bool all) const;
    void Recover(std::string_view text, std::string_view why);
    // Puts the text in place of the file, whole, by way of NAME.writing.
    void Write(const std::filesystem::path& file, std::string_view text) const;
    // Keeps the file as it is under a second name, then writes the entries in its place.
    void Replace(const Json& entries) const;
    // Writes NAME.KIND-N, one past the last; returns it, or the last damaged copy when that holds the same.
    std::filesystem::path KeepCopy(const Json& entries, std::string_view kind) const;
    // Takes the step unless sabotage fails it, and throws its failure with the error number.
    void Step(WriteStep which, const std::filesystem::path& file, const std::function<bool()>& succeeds) const;
    std::filesystem::path Sibling(std::string_view suffix) const;

    std::filesystem::path _file;
    size_t _largest;
    Json _entries = Json::Object();
    std::unique_ptr<Descriptor> _journal;  // open from the first change after the journal was folded
    size_t _journalBytes = 0;
    bool _journalNamed = false;          // the folder that names it is on disk
    bool _journaled = false;             // a change went into a journal since the file was last folded
    std::optional<std::string> _broken;  // why the journal can no longer be added to
    bool _refusalHeard = false;          // thrown once: the end of the store need not log it, nor a failed fold
    std::unique_ptr<Copier> _copier;     // last: it is stopped before the rest goes
};

}  // namespace engine
