#pragma once

#include "engine/scene/SceneObject.h"

namespace rollcall {

// The T on a component's object, looked up until one is found and again once it is gone.
template <class T>
class CachedComponent {
public:
    explicit CachedComponent(const engine::Component& owner) : _owner(&owner) {}

    T* value() const {
        if (!engine::IsAlive(_value)) _value = _owner->GetComponent<T>();
        return _value;
    }

private:
    const engine::Component* _owner;
    mutable T* _value = nullptr;
};

}  // namespace rollcall
