#pragma once

#include "engine/physics/Collider.h"
#include "engine/streams/Stream.h"

namespace engine {

// Two solids that touch, as one of them sees it.
struct Collision {
    Collider* collider = nullptr;  // the other one
    Vec3 point;
    Vec3 normal;  // away from the other one
};

// What an object touches, as streams that end with the object:
//
//     Contacts::TriggerEnter(_sensor->object()).Subscribe([this](Collider* other) { ... });
//
// An object hears of its own colliders and, if it has a Rigidbody, of all that belong to that body. Contacts are
// reported after each physics step, in the order they happened. Colliders of one body never meet. One that is switched
// off loses its contacts without an exit, even those not yet reported, and enters anew when it comes back.
namespace Contacts {

// At least one of the two is a trigger. The value is the other collider.
Stream<Collider*> TriggerEnter(const SceneObject& object);
Stream<Collider*> TriggerStay(const SceneObject& object);
Stream<Collider*> TriggerExit(const SceneObject& object);

// Both are solid, and at least one belongs to a dynamic body.
Stream<const Collision&> CollisionEnter(const SceneObject& object);
Stream<const Collision&> CollisionStay(const SceneObject& object);
Stream<const Collision&> CollisionExit(const SceneObject& object);

}  // namespace Contacts
}  // namespace engine
