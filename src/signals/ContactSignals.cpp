/*
 * Turns physics contacts into signals: each `Add...Signal` function puts a listener component on
 * the object and returns the signal inside it. The listener subscribes to its stream in
 * `OnCreate`, and each contact then passes through `Dispatch` to the subscribers.
 */
#include "signals/ContactSignals.h"

#include "engine/scene/SceneObject.h"

namespace rollcall::ContactSignals {

void ContactListenerBase::Listen(const engine::Stream<engine::Collider*>& triggers) {
    _contact = {GetComponent<engine::Collider>()};
    // The lambda holds a bare `this`, so the subscription must end with the component.
    triggers.UntilDestroyed(this).Subscribe([this](engine::Collider* other) { Dispatch(other, std::nullopt); });
}

void ContactListenerBase::Listen(const engine::Stream<const engine::Collision&>& collisions) {
    _contact = {GetComponent<engine::Collider>()};
    collisions.UntilDestroyed(this).Subscribe(
        [this](const engine::Collision& collision) { Dispatch(collision.collider, collision); });
}

void ContactListenerBase::Dispatch(engine::Collider* other, std::optional<engine::Collision> collision) {
    _contact.other = other;
    _contact.collision = std::move(collision);
    // `_contact` is passed by value, so a contact that arrives during the dispatch does not change
    // what these handlers were given.
    signal.Dispatch(_contact);
}

void ContactListenerBase::Destroy() {
    // When a handler calls `Destroy`, this makes the running dispatch skip the subscribers still
    // waiting.
    signal.OffAll();
    engine::DestroyComponent(this);
}

ContactSignal& AddCollisionEnterSignal(engine::SceneObject& object) {
    return object.AddComponent<CollisionEnter>()->signal;
}

ContactSignal& AddCollisionStaySignal(engine::SceneObject& object) {
    return object.AddComponent<CollisionStay>()->signal;
}

ContactSignal& AddCollisionExitSignal(engine::SceneObject& object) {
    return object.AddComponent<CollisionExit>()->signal;
}

ContactSignal& AddTriggerEnterSignal(engine::SceneObject& object) {
    return object.AddComponent<TriggerEnter>()->signal;
}

ContactSignal& AddTriggerStaySignal(engine::SceneObject& object) {
    return object.AddComponent<TriggerStay>()->signal;
}

ContactSignal& AddTriggerExitSignal(engine::SceneObject& object) {
    return object.AddComponent<TriggerExit>()->signal;
}

}  // namespace rollcall::ContactSignals
