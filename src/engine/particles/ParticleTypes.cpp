/*
 * Adds the particle simulation and its canvas view to the given registry in one call.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void RegisterParticleTypes(TypeRegistry& types) {
    types.Add<ParticleSystem, CanvasParticles>();
}

}  // namespace engine
