#pragma once

#include <optional>

#include "engine/physics/Contacts.h"
#include "signals/ASignal.h"

// An object's physics contacts as signals.
namespace rollcall::ContactSignals {

struct Contact {
    engine::Collider* self = nullptr;
    engine::Collider* other = nullptr;
    std::optional<engine::Collision> collision;  // none for a trigger
};

class ContactSignal : public ASignal<Contact> {};

// Dispatches its signal for one kind of contact.
class ContactListenerBase : public engine::Component {
public:
    void Dispatch(engine::Collider* other, std::optional<engine::Collision> collision);
    // Drops every subscriber and takes the listener off its object.
    void Destroy();

    ContactSignal signal;

protected:
    void Listen(const engine::Stream<engine::Collider*>& triggers);
    void Listen(const engine::Stream<const engine::Collision&>& collisions);

private:
    Contact _contact;
};

template <auto StreamOf>
class ContactListener : public ContactListenerBase {
    void OnCreate() override { Listen(StreamOf(object())); }
};

class CollisionEnter : public ContactListener<engine::Contacts::CollisionEnter> {};
class CollisionStay : public ContactListener<engine::Contacts::CollisionStay> {};
class CollisionExit : public ContactListener<engine::Contacts::CollisionExit> {};
class TriggerEnter : public ContactListener<engine::Contacts::TriggerEnter> {};
class TriggerStay : public ContactListener<engine::Contacts::TriggerStay> {};
class TriggerExit : public ContactListener<engine::Contacts::TriggerExit> {};

// Every call adds a new listener, with a signal of its own.
ContactSignal& AddCollisionEnterSignal(engine::SceneObject& object);
ContactSignal& AddCollisionStaySignal(engine::SceneObject& object);
ContactSignal& AddCollisionExitSignal(engine::SceneObject& object);
ContactSignal& AddTriggerEnterSignal(engine::SceneObject& object);
ContactSignal& AddTriggerStaySignal(engine::SceneObject& object);
ContactSignal& AddTriggerExitSignal(engine::SceneObject& object);

}  // namespace rollcall::ContactSignals
