/*
 * Adds the animation assets and components to the registry; a new one must join this list to be
 * registered with them.
 */
#include "engine/animation/internal/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigRenderer.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Skeleton, Pose, AnimationClip, Rig, Animator, RigRenderer>();
}

}  // namespace engine
