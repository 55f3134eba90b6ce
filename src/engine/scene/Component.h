#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;

// Whether a look-up passes through inactive objects. The object it starts from always counts.
enum class Inactive { Skip, Include };

// A piece of a scene object's behaviour. Its memory lasts as long as its scene; see IsAlive.
// Include SceneObject.h to use the look-ups.
class Component : public Object {
public:
    SceneObject& object() const { return *_object; }
    Transform& transform() const;
    Scene& scene() const;
    const std::string& name() const;

    // Authored as "enabled" on any component.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    // Between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return _running; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(Inactive inactive = Inactive::Include) const;
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;

    // What an authored Event may call on this component by name; empty when there is no such action.
    virtual std::function<void()> FindAction(std::string_view) { return {}; }

protected:
    // None of the hooks runs on a template.
    virtual void OnCreate() {}  // once, when its object is first active, even if the component is not enabled
    virtual void OnEnable() {}
    virtual void OnStart() {}  // once, at the start of the first frame in which it is enabled and its scene not held
    virtual void OnDisable() {}
    virtual void OnDestroy() {}        // once, even if OnCreate never ran
    virtual void OnParentChanged() {}  // of its own object; also for inactive ones, and before the place is restored

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Cloner;

    enum Tick : std::uint8_t { Frame = 1, LateFrame = 2, PhysicsStep = 4 };

    // These run once started. The defaults take the component off that list, so one without them costs nothing.
    virtual void OnFrame() { _ticks &= ~Frame; }
    virtual void OnLateFrame() { _ticks &= ~LateFrame; }
    virtual void OnPhysicsStep() { _ticks &= ~PhysicsStep; }

    SceneObject* _object = nullptr;
    std::uint8_t _ticks = Frame | LateFrame | PhysicsStep;
    std::uint8_t _listed = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _ending = false;
};

}  // namespace engine
