/*
 * Serves both the Content functions and AssetRef from the one ContentStore service. Each typed
 * load asks the store for a path and then picks the object of the wanted kind out of the result.
 * Direct calls run at once, keep what they load and throw on failure; the asynchronous ones are
 * queued with Later, only borrow, and hand a failure to a callback or the log.
 */
#include "engine/assets/Content.h"

#include "engine/Engine.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/internal/ContentStore.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

using Use = ContentStore::Use;

ContentStore& Store() {
    return Service<ContentStore>();
}

Object& LoadAs(std::string_view path, ObjectKind kind, Use use) {
    Object* picked = ContentStore::Pick(Store().Load(path, use), kind);
    if (!picked) throw ContentError(fmt::format("{} holds no {}", path, TypeRegistry::NameOf(*kind.type)));
    return *picked;
}

Object* LoadOrReport(const std::string& path, ObjectKind kind, const AssetRef::OnFailed& onFailed) {
    try {
        return &LoadAs(path, kind, Use::Borrow);
    } catch (const ContentError& error) {
        onFailed ? onFailed(error.what()) : Log::Error(error.what());
        return nullptr;
    }
}

}  // namespace

namespace Content {

Object* Find(std::string_view path, ObjectKind kind) {
    // A file that exists but is broken or of another kind throws here; null means only that it is
    // absent.
    if (Exists(path)) return &Load(path, kind);
    Store().NoteMissed(path);
    return nullptr;
}

std::vector<std::string> Missed() {
    return Store().missed();
}

Object& Load(std::string_view path, ObjectKind kind) {
    return LoadAs(path, kind, Use::Keep);
}

std::vector<Object*> LoadFolder(std::string_view folder, ObjectKind kind) {
    std::vector<Object*> found;
    for (const std::string& path : List(folder)) {
        // Looks for a slash after the folder's own: for "Levels" the search starts at 7, so
        // "Levels/01" stays and "Levels/Old/01" is skipped.
        if (path.find('/', folder.size() + 1) != std::string::npos) continue;
        if (Object* picked = ContentStore::Pick(Store().Load(path, Use::Keep), kind)) found.push_back(picked);
    }
    return found;
}

bool Exists(std::string_view path) {
    return Store().Exists(path);
}

std::vector<std::string> List(std::string_view folder) {
    return Store().List(folder);
}

std::optional<std::string> Read(std::string_view path) {
    return Store().Read(path);
}

void Put(std::string path, std::string text) {
    Store().Put(std::move(path), std::move(text));
}

}  // namespace Content

bool AssetRef::isValid() const {
    return !_id.empty() && Content::Exists(_id);
}

bool AssetRef::isLoaded() const {
    return Store().IsLoaded(_id);
}

void AssetRef::LoadAsync(ObjectKind kind, std::function<void(Object&)> onLoaded, OnFailed onFailed) const {
    // The lambda copies the id, as this reference may be gone when it runs.
    Store().Later(Scenes::current(), [id = _id, kind, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
        // onLoaded runs outside the try in LoadOrReport, so what it throws is not reported as a
        // failed load.
        if (Object* loaded = LoadOrReport(id, kind, onFailed)) onLoaded(*loaded);
    });
}

void AssetRef::InstantiateAsync(Transform* parent, std::function<void(SceneObject&)> onCreated,
                                OnFailed onFailed) const {
    auto complete = [id = _id, parent = Ref(parent), onCreated = std::move(onCreated), onFailed = std::move(onFailed)] {
        // Checked before loading, so a destroyed parent costs no load and reports no failure.
        if (parent.expired()) return;
        const Object* original = LoadOrReport(id, KindOf<SceneObject>(), onFailed);
        if (!original) return;
        SceneObject* instance = Instantiate(static_cast<const SceneObject&>(*original), parent.get());
        if (onCreated) onCreated(*instance);
    };
    Store().Later(parent ? parent->scene() : Scenes::current(), std::move(complete));
}

void AssetRef::ReleaseInstance(SceneObject* instance) {
    Destroy(instance);
}

void AssetRef::ReleaseAsset() const {
    Store().Release(_id);
}

}  // namespace engine
