#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/Json.h"

namespace engine {

// A file that holds one JSON object, key by key. Every change is on disk, whole, before it returns.
//
// A file that cannot be parsed is never overwritten: it becomes NAME.damaged-N, the error is logged, and the newest
// good copy takes over: NAME.previous (as it was before its last change), else the last NAME.backup-N, else nothing.
class JsonStore {
public:
    enum class WriteStep { Open, Write, Sync, Rename, SyncFolder };

    // Throws a FatalError for a file that is there but cannot be read.
    explicit JsonStore(std::filesystem::path file);

    const Json* Find(std::string_view key) const { return _entries.Find(key); }
    // These throw a FatalError when the disk refuses, and leave the old file whole.
    void Set(std::string_view key, Json value);
    void CreateBackup() const;
    // Copies the file to NAME.damaged-N, for when one entry of it is unreadable and will be overwritten.
    void KeepAside();

    // For tests: returns the error number with which a step fails, or 0.
    std::function<int(WriteStep)> sabotage;

private:
    void Recover(std::string_view why);
    void Write(const std::filesystem::path& file, const Json& entries) const;
    std::filesystem::path Sibling(std::string_view suffix) const;
    std::filesystem::path Numbered(std::string_view kind, int number) const;
    int CountNumbered(std::string_view kind) const;

    std::filesystem::path _file;
    Json _entries = Json::Object();
};

}  // namespace engine
