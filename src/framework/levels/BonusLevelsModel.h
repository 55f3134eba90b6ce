#pragma once

#include "engine/assets/AssetRef.h"
#include "framework/base/CoreModel.h"

namespace rollcall {

// Carries across scene loads whether a bonus level is being played, and which.
class BonusLevelsModel : public CoreModel {
public:
    bool IsLevelGoingToBeBonus() const { return static_cast<bool>(levelRefToPlay); }

    bool isCurrLevelBonus = false;
    // Played by this load and the following ones, until it is won.
    engine::AssetRef levelRefToPlay;
};

}  // namespace rollcall
