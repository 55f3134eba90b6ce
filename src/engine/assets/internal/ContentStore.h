#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

// The state behind Content and AssetRef: finds files, loads each once and owns what was loaded.
class ContentStore {
public:
    // Whether the caller keeps a plain pointer, which forbids freeing the file later.
    enum class Use { Borrow, Keep };

    ContentStore();

    // The asset or the template's root.
    Object& Load(std::string_view path, Use use);
    // A template that is to be placed inside the one being read.
    const SceneObject& LoadNested(std::string_view path);
    // An asset written in place of a reference. Instances point at it, so it outlasts its file.
    Asset& LoadInline(const FieldSource& source, ObjectKind kind);
    bool IsLoaded(std::string_view path) const { return _files.contains(path); }
    void Release(std::string_view path);
    void Clear();

    bool Exists(std::string_view path) const;
    std::optional<std::string> Read(std::string_view path) const;
    std::vector<std::string> List(std::string_view folder) const;
    void Put(std::string path, std::string text) { _inMemory[std::move(path)] = std::move(text); }
    // A file that was looked for and is not there.
    void NoteMissed(std::string_view path) { _missed.insert(FileName(path)); }
    std::vector<std::string> missed() const { return {_missed.begin(), _missed.end()}; }

    // Runs the completion in a later frame, unless its scope has ended by then.
    void Later(Scene& scope, std::function<void()> complete);

    // The object itself or its first component that is of the kind, else null.
    static Object* Pick(Object& object, ObjectKind kind);

private:
    struct File {
        std::unique_ptr<Scene> objects;
        std::unique_ptr<Asset> asset;
        Object* loaded = nullptr;
        bool reading = true;
        bool kept = false;
    };
    struct Completion {
        Scene* scope;
        std::int64_t frame;
        std::function<void()> complete;
    };

    void Fill(File& file, const std::string& path);
    static std::unique_ptr<Asset> MakeAsset(const FieldSource& source, std::string_view type);
    static void ReadAsset(Asset& asset, const FieldSource& source);
    static std::string FileName(std::string_view path);
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    void Complete();

    std::map<std::string, File, std::less<>> _files;
    std::map<std::string, std::unique_ptr<Asset>> _inline;
    std::vector<File> _broken;  // files that loaded may still point into these
    std::map<std::string, std::string, std::less<>> _inMemory;
    std::vector<Completion> _completions;
    std::set<std::string> _missed;
};

}  // namespace engine
