#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;

// Names a content file without loading it; authored as "@Levels/01". That the file exists is checked with its holder.
// Completions run in a later frame, and never if their scope has ended: the parent's scene, else Scenes::current().
class AssetRef {
public:
    // Receives the message that names the file and the place. Without one, the message is logged as an error.
    using OnFailed = std::function<void(const std::string&)>;

    AssetRef() = default;
    explicit AssetRef(std::string path) : _id(std::move(path)) {}

    const std::string& id() const { return _id; }
    explicit operator bool() const { return !_id.empty(); }
    friend bool operator==(const AssetRef&, const AssetRef&) = default;

    // It names a file that exists.
    bool isValid() const;
    bool isLoaded() const;

    // T is SceneObject or a component of the root for a template, else the asset's type.
    template <class T>
    void LoadAsync(std::function<void(T&)> onLoaded, OnFailed onFailed = {}) const {
        LoadAsync(
            KindOf<T>(), [call = std::move(onLoaded)](Object& loaded) { call(dynamic_cast<T&>(loaded)); },
            std::move(onFailed));
    }

    // Loads the template first if need be. Nothing is made if the parent has been destroyed meanwhile.
    void InstantiateAsync(Transform* parent, std::function<void(SceneObject&)> onCreated, OnFailed onFailed = {}) const;
    // Destroys an instance; null and destroyed ones are ignored.
    static void ReleaseInstance(SceneObject* instance);
    // Frees a loaded template, unless a field or Content::Load has handed out a plain pointer to it.
    // Its instances are not affected.
    void ReleaseAsset() const;

private:
    void LoadAsync(ObjectKind kind, std::function<void(Object&)> onLoaded, OnFailed onFailed) const;

    std::string _id;
};

}  // namespace engine
