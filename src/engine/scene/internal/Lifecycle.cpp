/*
 * Turns changes of activity, enabling and destruction into calls of the components' hooks, each
 * made through Guarded. Refresh recomputes which objects of a tree are active and hands the
 * components of those that changed to Sync, which compares the wanted state with the recorded one
 * and queues a newly running component for its start. Once started, a component sits in the tick
 * lists it asks for, and a list drops it only after a run. The lists hold bare pointers, which
 * ForgetDestroyed takes out.
 */
#include "engine/scene/internal/Lifecycle.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace engine {

Lifecycle::Lifecycle() {
    Engine& engine = Engine::Current();
    engine.On(Step::StartHooks, [this] { StartWaiting(); });
    engine.On(Step::PhysicsStepHooks, [this] { Run(_physicsStep); });
    engine.On(Step::FrameHooks, [this] { Run(_frame); });
    engine.On(Step::LateFrameHooks, [this] { Run(_lateFrame); });
    engine.On(Step::DueDestroys, [this] { DestroyDue(); });
}

void Lifecycle::Refresh(SceneObject& tree) {
    // The whole tree is marked first, so that every hook sees the new state and may change the hierarchy.
    std::vector<Component*> changed;
    Mark(tree, changed);
    for (Component* component : changed) Sync(*component);
}

void Lifecycle::Mark(SceneObject& object, std::vector<Component*>& changed) {
    const Transform& transform = object._transform;
    // A child reads its parent's flag, so the parent has to be marked first; a root is live unless
    // it is a template.
    const bool placeIsLive = transform._parent ? transform._parent->object()._activeInHierarchy : !object.isTemplate();
    const bool active = placeIsLive && object._activeSelf && !transform._ending;
    // An unchanged object ends the descent: its children depend on it only through this flag.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    for (const auto& component : object._components) changed.push_back(component.get());
    for (Transform* child : transform._children) Mark(child->object(), changed);
}

void Lifecycle::Sync(Component& component) {
    const auto awake = [&] { return component._object->_activeInHierarchy && !component._ending; };
    if (awake() && !component._created) {
        component._created = true;
        Guarded([&] { component.OnCreate(); });
    }
    // Asked again, since OnCreate may have switched the component off or ended it.
    const bool running = awake() && component._enabled;
    if (running == component._running) return;
    // Recorded before the hook runs, so that a Sync from within the hook does not call it a second
    // time.
    component._running = running;
    if (!running) {
        Guarded([&] { component.OnDisable(); });
        return;
    }
    if (component._started) {
        Enlist(component);
    } else {
        _waitingToStart.push_back(&component);
    }
    Guarded([&] { component.OnEnable(); });
}

void Lifecycle::TellParentChanged(SceneObject& object) {
    if (object.isTemplate()) return;
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component.alive()) Guarded([&] { component.OnParentChanged(); });
    }
}

void Lifecycle::Enlist(Component& component) {
    for (TickList* list : {&_frame, &_lateFrame, &_physicsStep}) {
        // The listed bit outlasts a disable until the list's next run, so a component switched off
        // and on in between is not entered, and ticked, twice.
        if (!(component._ticks & list->tick) || component._listed & list->tick) continue;
        component._listed |= list->tick;
        list->components.push_back(&component);
    }
}

void Lifecycle::StartWaiting() {
    // By index: what a start hook enables is started in the same pass.
    size_t stillWaiting = 0;
    for (size_t i = 0; i < _waitingToStart.size(); ++i) {
        Component& component = *_waitingToStart[i];
        if (!component._running || component._started) continue;
        if (component.scene().held()) {
            // Kept entries move to the front, never past the one being read: with A and C held and
            // B started, A goes to 0, C to 1, and the resize leaves two.
            _waitingToStart[stillWaiting++] = &component;
            continue;
        }
        component._started = true;
        Enlist(component);
        Guarded([&] { component.OnStart(); });
    }
    _waitingToStart.resize(stillWaiting);
}

void Lifecycle::Run(TickList& list) {
    // The count is taken once, so what a hook enlists first ticks in the next run.
    for (size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component& component = *list.components[i];
        if (component._running) Guarded([&] { (component.*list.hook)(); });
    }
    std::erase_if(list.components, [&](Component* component) {
        if (component->_running && component->_ticks & list.tick) return false;
        component->_listed &= ~list.tick;
        return true;
    });
}

void Lifecycle::DestroyLater(Object& objectOrComponent, float delay) {
    _doomed.push_back({&objectOrComponent, Time::time() + delay});
}

void Lifecycle::DestroyDue() {
    // The slack lets through what is due a hair later: at time 2, an entry due at 2.000005 goes
    // now.
    const float now = Time::time() + 1e-5f;
    // By index: what a destroy hook destroys goes in the same pass.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (_doomed[i].due > now) continue;
        Object* doomed = _doomed[i].object.get();
        if (auto* object = dynamic_cast<SceneObject*>(doomed)) {
            End({object});
        } else if (auto* component = dynamic_cast<Component*>(doomed)) {
            End(*component);
            // The End for trees marks what it ended itself; the one for a component leaves that to
            // its caller.
            component->MarkDestroyed();
        }
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void Lifecycle::End(Component& component) {
    if (component._ending) return;
    // Set before Sync, which then finds the component no longer awake and disables it if it was
    // running.
    component._ending = true;
    Sync(component);
    Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::End(const std::vector<SceneObject*>& trees) {
    for (SceneObject* tree : trees) {
        // The root's flag is enough here, as Mark carries the inactive state down to the children.
        tree->_transform._ending = true;
        Refresh(*tree);
    }

    std::vector<SceneObject*> objects;
    for (SceneObject* tree : trees) {
        tree->Visit(Inactive::Include, [&](SceneObject& object) {
            object._transform._ending = true;
            objects.push_back(&object);
        });
    }
    for (SceneObject* object : objects) {
        for (size_t i = 0; i < object->_components.size(); ++i) End(*object->_components[i]);
    }

    // Only now, so that every hook above could still reach its neighbours.
    for (SceneObject* object : objects) {
        for (const auto& component : object->_components) component->MarkDestroyed();
        object->_transform.MarkDestroyed();
        object->MarkDestroyed();
    }
    for (SceneObject* tree : trees) tree->_transform.SetParent(nullptr);
}

void Lifecycle::ForgetDestroyed() {
    for (auto* list : {&_waitingToStart, &_frame.components, &_lateFrame.components, &_physicsStep.components}) {
        std::erase_if(*list, [](const Component* component) { return !component->alive(); });
    }
}

}  // namespace engine
