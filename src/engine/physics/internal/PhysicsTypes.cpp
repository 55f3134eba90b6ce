/*
 * Enters six physics types, from Rigidbody to Ragdoll, in the registry it is given, and keeps no
 * state of its own.
 */
#include "engine/physics/internal/PhysicsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, WheelCollider, Ragdoll>();
}

}  // namespace engine
