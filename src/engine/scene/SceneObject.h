#pragma once

#include "engine/scene/Transform.h"
#include "engine/scene/internal/Cast.h"

namespace engine {

// A named thing in a scene: a transform and a list of components. A template is a tree of these that never wakes.
class SceneObject final : public Object {
public:
    // A new active object, in its parent's scene or else in Scenes::current().
    static SceneObject* Create(std::string name, Transform* parent = nullptr);

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    // "Level/Items/Wall", for messages.
    std::string path() const;
    int layer() const { return _layer; }
    void setLayer(int layer);

    Transform& transform() const { return _transform; }
    Scene& scene() const { return *_scene; }
    bool isTemplate() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Runs the create, enable and disable hooks of the tree at once, parents first.
    void SetActive(bool active);

    // On an active object the create and enable hooks run before this returns, and after `prepare`.
    template <class T>
    T* AddComponent(const std::function<void(T&)>& prepare = {}) {
        auto made = std::make_unique<T>();
        T* component = made.get();
        static_cast<Object*>(component)->_make = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        Attach(std::move(made));
        if (prepare) prepare(*component);
        Wake(*component);
        return component;
    }

    // In the order they were added, destroyed ones included and the transform left out.
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // T may be any base or interface. Look-ups never find what has been destroyed.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) return &_transform;
        for (const auto& component : _components) {
            if (T* found = CastTo<T>(component.get()); found && component->alive()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    template <class T>
    T* GetComponentInParent(Inactive inactive = Inactive::Include) const {
        for (const Transform* at = &_transform; at; at = at->parent()) {
            if (at != &_transform && !at->object().Counts(inactive)) continue;
            if (T* found = at->object().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Depth first, starting with this object.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* found = GetComponent<T>()) return found;
        for (const Transform* child : _transform.children()) {
            if (!child->object().Counts(inactive)) continue;
            if (T* found = child->object().GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Visit(inactive, [&](SceneObject& object) { object.Collect(found); });
        return found;
    }

    // Calls `visit` for this object and those below it, depth first. It must not change the hierarchy.
    template <class Visitor>
    void Visit(Inactive inactive, const Visitor& visit) const {
        visit(_transform.object());
        for (const Transform* child : _transform.children()) {
            if (child->object().Counts(inactive)) child->object().Visit(inactive, visit);
        }
    }

private:
    friend class Scene;
    friend class Transform;
    friend class Lifecycle;
    friend class Cloner;
    friend class TemplateReader;

    SceneObject(std::string name, Scene& scene);

    bool Counts(Inactive inactive) const { return _activeSelf || inactive == Inactive::Include; }
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = CastTo<T>(component.get()); match && component->alive()) found.push_back(match);
        }
    }
    Component& Attach(std::unique_ptr<Component> component);
    static void Wake(Component& component);

    std::string _name;
    mutable Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene;
    size_t _slot = 0;  // in its scene's list
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
};

// Copies a template or a live object with all below it, under the same name and with the same local place. References
// inside the tree point into the copy. `prepare` sees the copy before any of its hooks has run.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr,
                         const std::function<void(SceneObject&)>& prepare = {});

// Copies the component's object and returns the component's counterpart.
Component* InstantiateOwnerOf(const Component& original, Transform* parent,
                              const std::function<void(SceneObject&)>& prepare);
template <std::derived_from<Component> T>
T* Instantiate(const T& original, Transform* parent = nullptr, const std::function<void(SceneObject&)>& prepare = {}) {
    return static_cast<T*>(InstantiateOwnerOf(original, parent, prepare));
}

// Takes effect at the end of the frame in which the delay, in scaled time, runs out. Until then it is still alive.
// Null, destroyed things and templates are ignored.
void Destroy(SceneObject* object, float delay = 0);
void DestroyComponent(Component* component);

// Makes the object a root of the app's scene, which no load unloads.
void KeepAcrossScenes(SceneObject& object);

inline Transform& Component::transform() const {
    return _object->transform();
}
inline Scene& Component::scene() const {
    return _object->scene();
}
inline const std::string& Component::name() const {
    return _object->name();
}
template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(Inactive inactive) const {
    return _object->GetComponentInParent<T>(inactive);
}
template <class T>
T* Component::GetComponentInChildren(Inactive inactive) const {
    return _object->GetComponentInChildren<T>(inactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(Inactive inactive) const {
    return _object->GetComponentsInChildren<T>(inactive);
}

}  // namespace engine
