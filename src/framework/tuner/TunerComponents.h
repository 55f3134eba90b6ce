#pragma once

#include "engine/scene/Component.h"
#include "framework/settings/GameCoreSettings.h"

namespace rollcall {

enum class CompareOperation { Less, LessEqual, Equal, Great, GreatEqual };
constexpr std::string_view EnumNames(CompareOperation) {
    return "Less LessEqual Equal Great GreatEqual";
}

// Keeps its object out of the level unless the tuner finds that the player's rank stands to `_rank` as
// `_activateWhenUserRank` says.
class SceneObjectActivatorByUserRankGCT : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Apply(UserRank userRank);

private:
    void OnCreate() override;
    bool Admits(UserRank userRank) const;

    CompareOperation _activateWhenUserRank = CompareOperation::GreatEqual;
    UserRank _rank = UserRank::None;
    bool _applied = false;
};

// Marks a trap that costs no points when it is touched.
class CanBeTouchedGCT : public engine::Component {};

// Marks something that a good player avoids.
class ShouldNotBeTouchedGCT : public engine::Component {};

}  // namespace rollcall
