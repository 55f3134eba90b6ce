#pragma once

#include <typeindex>

#include "engine/scene/SceneObject.h"

namespace engine {

// Owns a set of objects and frees them only when it unloads. It is also the scope of scheduled work: a service that
// keeps work for later notes the scene it belongs to and drops it in Engine::OnSceneEnd.
class Scene final : public Object {
public:
    enum class Kind { Live, Templates };

    explicit Scene(std::string name, Kind kind = Kind::Live) : _name(std::move(name)), _kind(kind) {}
    ~Scene() override;

    const std::string& name() const { return _name; }
    bool holdsTemplates() const { return _kind == Kind::Templates; }
    // True from the first hook of its unloading on.
    bool unloading() const { return _unloading; }

    // While a scene is held, the start hooks of its components wait, and so do their ticks.
    bool held() const { return _held; }
    void setHeld(bool held) { _held = held; }

    // The living objects without a parent, oldest first.
    std::vector<SceneObject*> roots() const;

    template <class T>
    T* FindComponent(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* root : roots()) {
            if (!root->Counts(inactive)) continue;
            if (T* found = root->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const SceneObject* root : roots()) {
            if (root->Counts(inactive)) root->Visit(inactive, [&](SceneObject& object) { object.Collect(found); });
        }
        return found;
    }

    // Keeps a plain object until the scene's memory is freed. These go first, newest first, then the scene objects.
    template <class T>
    T* Own(std::shared_ptr<T> thing) {
        T* kept = thing.get();
        _owned.push_back(std::move(thing));
        return kept;
    }

    // This scene's one T, made on first use.
    template <class T>
    T& Get() {
        for (const auto& [type, thing] : _singles) {
            if (type == typeid(T)) return *static_cast<T*>(thing);
        }
        T* made = Own(std::make_shared<T>());
        _singles.emplace_back(typeid(T), made);
        return *made;
    }

private:
    friend class SceneObject;
    friend class Transform;
    friend class SceneDirector;
    friend class Cloner;
    friend class TemplateReader;
    friend void KeepAcrossScenes(SceneObject&);

    // A new root that has not woken yet.
    SceneObject& Add(std::string name);
    void TakeOver(SceneObject& tree);

    std::string _name;
    Kind _kind;
    bool _held = false;
    bool _unloading = false;
    std::vector<std::unique_ptr<SceneObject>> _objects;  // with a gap for each one that moved to another scene
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<std::pair<std::type_index, void*>> _singles;
};

}  // namespace engine
