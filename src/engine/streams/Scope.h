#pragma once

#include "engine/core/Object.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

// What a tween, stream or routine belongs to. The work ends when that is destroyed or its scene unloads; being
// inactive or disabled ends nothing. Pass a component, an object or a scene wherever one is asked for.
class Scope {
public:
    // Scenes::current(), which is also what a null pointer stands for.
    Scope();
    Scope(const Scene& scene);
    Scope(const SceneObject& object);
    Scope(const Component& component);
    Scope(const SceneObject* object) : Scope(object ? Scope(*object) : Scope()) {}
    Scope(const Component* component) : Scope(component ? Scope(*component) : Scope()) {}

    // For the few things that must outlive every scene load.
    static Scope App();

    bool ended() const;

private:
    Ref<const Object> _owner;
    const SceneObject* _object = nullptr;  // asked for its scene each time, since re-parenting may change it
    const Scene* _scene = nullptr;
};

}  // namespace engine
