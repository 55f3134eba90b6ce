/*
 * Declares the registration call for particle components; TypeRegistry is only forward-declared.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterParticleTypes(TypeRegistry& types);

}  // namespace engine
