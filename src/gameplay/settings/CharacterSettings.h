#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "framework/balance/BalanceValueCalculator.h"
#include "framework/settings/Settings.h"

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

class Character;

// The character's template, and the tuning of missiles, colours, the gem magnet and the upgrades.
class CharacterSettings : public Settings<CharacterSettings> {
public:
    struct Upgrade {
        int maxLevel = 0;  // 0 or less for no limit
        UpgradePropertyConfig priceConfig;
        std::optional<UpgradePropertyConfig> milestoneConfig;

        void Describe(engine::Fields& f);
    };

    void Describe(engine::Fields& f) override;
    // Tuning aids: each logs one of the start units' curves.
    void LogPrice() const;
    void LogMilestone() const;

    Character* characterTemplate = nullptr;
    float distanceToTargetToShootMissile = 10;
    float missileSpeed = 10;
    std::vector<engine::Color> characterColors;
    int spinPrice = 50;
    engine::Vec2 magnetRadiusMinMax{1, 5};
    float magnetForce = 10;
    Upgrade upgradeStartUnits;
    Upgrade upgradeDenomination;
    Upgrade upgradeGemMagnet;
};

}  // namespace rollcall
