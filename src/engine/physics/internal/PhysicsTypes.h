/*
 * Declares the call that enters the physics types in a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
