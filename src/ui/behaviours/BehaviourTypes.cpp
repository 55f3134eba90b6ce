/*
 * Registers the small movement, rotation, arranging and effect components of this folder with the
 * type registry. The abstract bases they derive from are left out, since they have pure virtual
 * methods and cannot be created by themselves.
 */
#include "ui/behaviours/BehaviourTypes.h"

#include "ui/behaviours/Arrangers.h"
#include "ui/behaviours/ConsistentSwitcher.h"
#include "ui/behaviours/Movements.h"
#include "ui/behaviours/Rotations.h"
#include "ui/behaviours/SightGenerator.h"
#include "ui/behaviours/WobbleAnimation.h"

namespace rollcall {

void RegisterBehaviourTypes(engine::TypeRegistry& types) {
    types.Add<BackAndForthMovement, CopyPosition, WaveMovement>();
    types.Add<Billboard, LerpRotation, SimpleRotate>();
    types.Add<CircleArrangeChildren, GridArrangeChildren, LineArrangeChildren, RandomTrsOffsetForChildren>();
    types.Add<ConsistentSwitcher, RoundCollidersCreator, SightGenerator, WobbleAnimation>();
}

}  // namespace rollcall
