#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// Calls the components' hooks: waking, starting, ticking and ending. Internal to the scene model.
class Lifecycle {
public:
    Lifecycle();

    // Works out what in the tree is active, then runs the hooks that this calls for.
    void Refresh(SceneObject& tree);
    // Brings one component's hooks in line with its switches. Doing so twice is harmless.
    void Sync(Component& component);
    static void TellParentChanged(SceneObject& object);

    void DestroyLater(Object& objectOrComponent, float delay);
    // Runs every disable hook, then every destroy hook, and leaves the trees as inert shells.
    void End(const std::vector<SceneObject*>& trees);
    // Lets go of everything destroyed, before its memory is freed.
    void ForgetDestroyed();

private:
    struct TickList {
        Component::Tick tick;
        void (Component::*hook)();
        std::vector<Component*> components;
    };
    struct Doomed {
        Ref<Object> object;
        float due;
    };

    static void Mark(SceneObject& object, std::vector<Component*>& changed);
    void Enlist(Component& component);
    void StartWaiting();
    static void Run(TickList& list);
    void DestroyDue();
    void End(Component& component);

    std::vector<Component*> _waitingToStart;
    TickList _frame{Component::Frame, &Component::OnFrame};
    TickList _lateFrame{Component::LateFrame, &Component::OnLateFrame};
    TickList _physicsStep{Component::PhysicsStep, &Component::OnPhysicsStep};
    std::vector<Doomed> _doomed;
};

}  // namespace engine
