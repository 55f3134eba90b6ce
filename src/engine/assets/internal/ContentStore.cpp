/*
 * Loads content by path and hands out the same object for as long as its record stays in _files.
 * Load enters an empty record, then Fill reads the text and takes one of three ways: a loader
 * registered for the ending, an asset if the JSON has a "type", or else a template. JSON assets
 * and templates are entered as loaded before their fields are read, so files may refer to each
 * other in circles. Work queued through Later runs in the AssetCompletions step of a later frame.
 */
#include "engine/assets/internal/ContentStore.h"

#include <set>
#include <utility>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/ContentContext.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/internal/TemplateReader.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/PlainFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view JsonEnding = ".json";
// What we ship is a few kilobytes a file. One far beyond that is none of ours, and reading it would hold up a frame.
constexpr size_t LargestFile = size_t{1} << 20;

// Puts the place in front of whatever goes wrong in the call.
template <class Call>
auto At(std::string_view place, const Call& call) {
    try {
        return call();
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace

ContentStore::ContentStore() {
    Engine::Current().On(Step::AssetCompletions, [this] { Complete(); });
    Engine::Current().OnSceneEnd([this](Scene& scene) {
        // A completion holds a bare pointer to its scene, so those of an ended scene are dropped
        // before Complete could use it.
        std::erase_if(_completions, [&](const Completion& completion) { return completion.scope == &scene; });
    });
}

Object& ContentStore::Load(std::string_view path, Use use) {
    const auto [entry, isNew] = _files.try_emplace(std::string(path));
    File& file = entry->second;
    if (isNew) {
        try {
            Fill(file, entry->first);
            file.reading = false;
        } catch (...) {
            // Something read along the way may already have asked to keep this object. It then
            // stays alive in _broken, while the path is free for another try.
            if (file.kept) _broken.push_back(std::move(file));
            _files.erase(entry);
            throw;
        }
    }
    // Files may refer to each other, but not to a template whose objects do not exist yet.
    if (!file.loaded) throw ContentError(fmt::format("{} is referred to by a template that it places", FileName(path)));
    file.kept |= use == Use::Keep;
    return *file.loaded;
}

void ContentStore::Fill(File& file, const std::string& path) {
    const std::string fileName = FileName(path);
    const std::optional<std::string> text = Read(path);
    if (!text) throw ContentError(fmt::format("{}: there is no such file", fileName));
    // Taken from the full file name, so that just the added ending goes: "Boss.v2" becomes
    // "Boss.v2.json" and then "Boss.v2" again.
    const std::string name = fs::path(fileName).stem();
    const auto adopt = [&](std::unique_ptr<Asset> asset) {
        asset->_name = name;
        asset->_path = path;
        file.loaded = asset.get();
        file.asset = std::move(asset);
    };

    if (const auto* loader = Service<TypeRegistry>().FindFileType(path)) {
        return adopt(At(fileName, [&] { return (*loader)(*text); }));
    }
    const Json json = At(fileName, [&] { return Json::Parse(*text); });
    ContentContext context;
    const FieldSource source(json, context, fileName);
    if (const Json* type = json.Find("type")) {
        adopt(MakeAsset(source, type->string()));
        return ReadAsset(*file.asset, source);
    }
    file.objects = std::make_unique<Scene>(path, Scene::Kind::Templates);
    TemplateReader reader(*file.objects);
    file.loaded = &reader.Build(source, name);
    reader.ReadFields(source);
}

const SceneObject& ContentStore::LoadNested(std::string_view path) {
    // Stricter than Load: a template still being read is refused here even when its objects exist.
    if (const auto entry = _files.find(path); entry != _files.end() && entry->second.reading) {
        throw ContentError(fmt::format("{} contains itself", FileName(path)));
    }
    const auto* root = dynamic_cast<const SceneObject*>(&Load(path, Use::Borrow));
    if (!root) throw ContentError(fmt::format("{} is no template", FileName(path)));
    return *root;
}

Asset& ContentStore::LoadInline(const FieldSource& source, ObjectKind kind) {
    std::string place = source.place();
    // The place is the key, as in "Hero.json: weapon", so reading the same spot again gives the
    // same asset.
    if (const auto known = _inline.find(place); known != _inline.end()) return *known->second;
    const Json* type = source.json().Find("type");
    // Without a "type", the type that the field asks for is made.
    auto asset = MakeAsset(source, type ? type->string() : TypeRegistry::NameOf(*kind.type));
    ReadAsset(*asset, source);
    // Stored after reading and Verify have succeeded, so a failure leaves no half-read asset
    // behind.
    return *(_inline[std::move(place)] = std::move(asset));
}

std::unique_ptr<Asset> ContentStore::MakeAsset(const FieldSource& source, std::string_view type) {
    std::unique_ptr<Object> made = Service<TypeRegistry>().Make(type);
    // An unregistered name gives null, and the cast of null is null, so this one test covers both
    // cases.
    if (!dynamic_cast<Asset*>(made.get())) source.Fail(fmt::format("\"{}\" is no type of asset", type));
    return std::unique_ptr<Asset>(static_cast<Asset*>(made.release()));
}

void ContentStore::ReadAsset(Asset& asset, const FieldSource& source) {
    Fields fields;
    asset.Describe(fields);
    fields.Read(source, "type");
    At(source.place(), [&] { asset.Verify(); });
}

void ContentStore::Release(std::string_view path) {
    const auto entry = _files.find(path);
    // Assets have no objects, so this drops templates alone, and just those that were merely
    // borrowed.
    if (entry != _files.end() && entry->second.objects && !entry->second.kept) _files.erase(entry);
}

void ContentStore::Clear() {
    _completions.clear();
    _files.clear();
    _broken.clear();
    _inline.clear();
    _missed.clear();
}

// Tries the object itself, then its transform, then its components in order, so the first match
// wins. Null means none.
Object* ContentStore::Pick(Object& object, ObjectKind kind) {
    if (kind.matches(object)) return &object;
    const auto* owner = dynamic_cast<const SceneObject*>(&object);
    if (!owner) return nullptr;
    if (kind.matches(owner->transform())) return &owner->transform();
    for (const auto& component : owner->components()) {
        if (kind.matches(*component)) return component.get();
    }
    return nullptr;
}

std::string ContentStore::FileName(std::string_view path) {
    return fmt::format("{}{}", path, Service<TypeRegistry>().FindFileType(path) ? "" : JsonEnding);
}

std::optional<fs::path> ContentStore::Locate(std::string_view path) {
    // Whatever stands there is the file, even what is no plain file or cannot be read: Read says which.
    for (const fs::path& root : Engine::Current().options().contentRoots) {
        // The first root that has the file wins. symlink_status does not follow links, so a
        // dangling one still counts as there.
        std::error_code unknown;
        if (fs::path file = root / FileName(path); fs::exists(fs::symlink_status(file, unknown))) return file;
    }
    return std::nullopt;
}

bool ContentStore::Exists(std::string_view path) const {
    return IsLoaded(path) || _inMemory.contains(path) || Locate(path);
}

std::optional<std::string> ContentStore::Read(std::string_view path) const {
    if (const auto held = _inMemory.find(path); held != _inMemory.end()) return held->second;
    const std::optional<fs::path> file = Locate(path);
    if (!file) return std::nullopt;
    try {
        return ReadPlainFileIfThere(*file, LargestFile);
    } catch (const FatalError& refused) {
        throw ContentError(fmt::format("{}: {}", FileName(path), refused.what()));
    }
}

std::vector<std::string> ContentStore::List(std::string_view folder) const {
    // The set drops paths found under more than one root, and sorts the rest.
    std::set<std::string> paths;
    for (const auto& [path, text] : _inMemory) {
        // The slash keeps "Levels" from matching "Levels2/01".
        if (folder.empty() || path.starts_with(fmt::format("{}/", folder))) paths.insert(path);
    }
    for (const fs::path& root : Engine::Current().options().contentRoots) {
        std::error_code absent;
        // With an error code, a root without this folder gives an empty walk instead of a throw.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            const std::string path = entry.path().lexically_relative(root).generic_string();
            if (path.ends_with(JsonEnding)) paths.insert(path.substr(0, path.size() - JsonEnding.size()));
            if (Service<TypeRegistry>().FindFileType(path)) paths.insert(path);
        }
    }
    return {paths.begin(), paths.end()};
}

void ContentStore::Later(Scene& scope, std::function<void()> complete) {
    _completions.push_back({&scope, Time::frameCount(), std::move(complete)});
}

void ContentStore::Complete() {
    // Entries are queued in frame order, so looking at the front is enough. One queued during
    // frame 10 waits for frame 11, even if another completion queued it, so the loop ends.
    while (!_completions.empty() && _completions.front().frame < Time::frameCount()) {
        // Taken off the list before it runs, as the call may itself change the list.
        const Completion due = std::move(_completions.front());
        _completions.erase(_completions.begin());
        const Scenes::Within scope(*due.scope);
        Guarded(due.complete);
    }
}

}  // namespace engine
