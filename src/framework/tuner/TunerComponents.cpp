/*
 * Switches an object on or off by comparing the player's rank with an authored one. Until Apply()
 * has decided, the object turns itself off on creation.
 */
#include "framework/tuner/TunerComponents.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace rollcall {

void SceneObjectActivatorByUserRankGCT::Describe(engine::Fields& f) {
    f("_activateWhenUserRank", _activateWhenUserRank)("_rank", _rank);
}

void SceneObjectActivatorByUserRankGCT::Apply(UserRank userRank) {
    // Set before SetActive(), which may itself create the component and run OnCreate(); with the
    // flag still false, that would switch the object off again.
    _applied = true;
    object().SetActive(Admits(userRank));
}

void SceneObjectActivatorByUserRankGCT::OnCreate() {
    // One that starts inactive, or lies inside another ranked object, is only created by being switched on.
    if (!_applied) object().SetActive(false);
}

bool SceneObjectActivatorByUserRankGCT::Admits(UserRank userRank) const {
    switch (_activateWhenUserRank) {
        case CompareOperation::Less: return userRank < _rank;
        case CompareOperation::LessEqual: return userRank <= _rank;
        case CompareOperation::Equal: return userRank == _rank;
        case CompareOperation::Great: return userRank > _rank;
        case CompareOperation::GreatEqual: return userRank >= _rank;
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

}  // namespace rollcall
