#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Json.h"

namespace engine {

// A file that holds one JSON object, key by key. Every change is on disk, whole, before it returns; or, once the store
// writes behind, soon after, on a thread of its own, so that a frame never waits for the disk.
//
// A file that cannot be parsed is never overwritten: it becomes NAME.damaged-N, the error is logged, and the newest
// good copy takes over: NAME.previous (as it was before its last change), else the last NAME.backup-N, else nothing.
class JsonStore {
public:
    enum class WriteStep { Open, Write, Sync, Rename, SyncFolder };

    // Room for a save of some hundred thousand keys, and not for a stray file that would take long to read whole.
    static constexpr size_t LargestSave = size_t{64} << 20;

    // Throws a FatalError for a file that is there but cannot be read: a link, anything but a plain file, or one of
    // more than `largest` bytes.
    explicit JsonStore(std::filesystem::path file, size_t largest = LargestSave);
    // Waits until every change is on disk.
    ~JsonStore();
    JsonStore(const JsonStore&) = delete;
    JsonStore& operator=(const JsonStore&) = delete;

    const Json* Find(std::string_view key) const { return _entries.Find(key); }
    // These throw a FatalError when the disk refuses, and leave the old file whole. Writing behind, Set only throws
    // for an earlier change that the disk refused; a change made while one is being written supersedes the ones that
    // wait, so the disk gets the newest whole.
    void Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    void CreateBackup() const;
    // Copies the file to NAME.damaged-N, for when one entry of it is unreadable and will be overwritten. Returns the
    // copy, which is the last one when that already holds the same.
    std::filesystem::path KeepAside();
    const std::filesystem::path& file() const { return _file; }

    // From now on, Set leaves the writing to a thread of the store's own.
    void WriteBehind();
    // Waits until every change is on disk or refused.
    void Flush() const;
    // Throws a FatalError if the disk has refused a change, without waiting for those under way.
    void ThrowIfRefused() const;

    // For tests: returns the error number with which a step fails, or 0. Writing behind, it is called on the
    // store's thread; set it while nothing is being written.
    std::function<int(WriteStep)> sabotage;

private:
    class Behind;

    void Change(std::string_view key, std::optional<Json> value);
    void Recover(std::string_view text, std::string_view why);
    // Puts the text in place of the file, whole, by way of NAME.writing.
    void Write(const std::filesystem::path& file, std::string_view text) const;
    // Keeps the file as it is under a second name, then writes the entries in its place.
    void Replace(const Json& entries) const;
    std::filesystem::path Sibling(std::string_view suffix) const;
    std::filesystem::path Numbered(std::string_view kind, int number) const;
    int CountNumbered(std::string_view kind) const;

    std::filesystem::path _file;
    size_t _largest;
    Json _entries = Json::Object();
    std::optional<std::string> _text;    // what the entries were read from, while nothing has changed them
    mutable bool _refusalHeard = false;  // thrown once: the end of the store need not log it again
    std::unique_ptr<Behind> _behind;     // last: it is stopped before the rest goes
};

}  // namespace engine
