/*
 * Adds the particle system and the component that draws it to the registry passed in.
 */
#include "engine/particles/internal/ParticleTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/internal/CanvasParticles.h"

namespace engine {

void RegisterParticleTypes(TypeRegistry& types) {
    types.Add<ParticleSystem, CanvasParticles>();
}

}  // namespace engine
