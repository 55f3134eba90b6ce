/*
 * Names the character settings' fields for the asset loader and logs the start units' price and
 * milestone curves.
 */
#include "gameplay/settings/CharacterSettings.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "framework/balance/BalanceValueCalculator.h"
#include "gameplay/characters/Character.h"

namespace rollcall {
namespace {

// Puts all values on one line, from level 1 up to and including the last. The label is a literal
// "i", not the level: values of 10, 20 and 30 for three levels give "i: 10, i: 20, i: 30, ".
void LogCurve(const UpgradePropertyConfig& curve, int levels) {
    std::string line;
    for (int level = 1; level <= levels; ++level) line += fmt::format("i: {}, ", curve.Calculate(level));
    engine::Log::Info(line);
}

}  // namespace

void CharacterSettings::Upgrade::Describe(engine::Fields& f) {
    f("maxLevel", maxLevel)("priceConfig", priceConfig)("milestoneConfig", milestoneConfig);
}

void CharacterSettings::Describe(engine::Fields& f) {
    f.required("characterTemplate", characterTemplate);
    f("distanceToTargetToShootMissile", distanceToTargetToShootMissile)("missileSpeed", missileSpeed);
    f("characterColors", characterColors)("spinPrice", spinPrice);
    f("magnetRadiusMinMax", magnetRadiusMinMax)("magnetForce", magnetForce);
    f("upgradeStartUnits", upgradeStartUnits)("upgradeDenomination", upgradeDenomination);
    f("upgradeGemMagnet", upgradeGemMagnet);
}

void CharacterSettings::LogPrice() const {
    LogCurve(upgradeStartUnits.priceConfig, 20);
}

void CharacterSettings::LogMilestone() const {
    // The milestone curve is optional, so an upgrade without one logs nothing.
    if (upgradeStartUnits.milestoneConfig) LogCurve(*upgradeStartUnits.milestoneConfig, 10);
}

}  // namespace rollcall
