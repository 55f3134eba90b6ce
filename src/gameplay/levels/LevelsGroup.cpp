/*
 * Reads a group's levels, vehicles and gift margins from authored data.
 */
#include "gameplay/levels/LevelsGroup.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {

void LevelsGroup::Describe(engine::Fields& f) {
    f("_loopable", _loopable)("_dummyToOpen", _dummyToOpen)("_giftDummy", _giftDummy);
    f("_incOpenGift", _incOpenGift)("_decOpenGift", _decOpenGift);
    f.required("levelsRef", levelsRef)("altLevelsRef", altLevelsRef);
}

void LevelsGroup::Verify() {
    // GCLevelsCollection takes a group's first and last level for its range, which an empty list
    // could not give.
    if (levelsRef.empty()) throw engine::ContentError("a group needs a level");
}

}  // namespace rollcall
