/*
 * Looks up the Simulation's contact book and returns its stream for the object and phase asked
 * for. Trigger and collision streams are separate, and nothing is stored here.
 */
#include "engine/physics/Contacts.h"

#include "engine/Engine.h"
#include "engine/physics/internal/world/Simulation.h"

namespace engine::Contacts {

Stream<Collider*> TriggerEnter(const SceneObject& object) {
    return Service<Simulation>().contacts().TriggerStream(object, ContactBook::Enter);
}

Stream<Collider*> TriggerStay(const SceneObject& object) {
    return Service<Simulation>().contacts().TriggerStream(object, ContactBook::Stay);
}

Stream<Collider*> TriggerExit(const SceneObject& object) {
    return Service<Simulation>().contacts().TriggerStream(object, ContactBook::Exit);
}

// Subscribers of the collision streams receive a reference, not a Collision of their own, so they
// should copy what must outlast the call.
Stream<const Collision&> CollisionEnter(const SceneObject& object) {
    return Service<Simulation>().contacts().CollisionStream(object, ContactBook::Enter);
}

Stream<const Collision&> CollisionStay(const SceneObject& object) {
    return Service<Simulation>().contacts().CollisionStream(object, ContactBook::Stay);
}

Stream<const Collision&> CollisionExit(const SceneObject& object) {
    return Service<Simulation>().contacts().CollisionStream(object, ContactBook::Exit);
}

}  // namespace engine::Contacts
