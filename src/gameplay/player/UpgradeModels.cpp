/*
 * Fills the two upgrade models from the character settings, each with its own save key and its own
 * block of tuning.
 */
#include "gameplay/player/UpgradeModels.h"

#include "framework/balance/UpgradePropertyModel.h"
#include "gameplay/settings/CharacterSettings.h"

namespace rollcall {
namespace {

void SetUp(UpgradePropertyModel& model, std::string saveKey, const CharacterSettings::Upgrade& config) {
    model.saveProperty = std::make_unique<UpgradePropertySaveProperty>(std::move(saveKey));
    model.maxLevel = config.maxLevel;
    model.priceConfig = config.priceConfig;
    model.milestoneConfig = config.milestoneConfig;
    // Runs last, when the save property and the config values are all in place.
    model.Validate();
}

}  // namespace

void DenominationUpgradeModel::Construct() {
    // Changing this key would cut the model off from progress saved under it.
    SetUp(*this, "DenominationUpgrade", CharacterSettings::def()->upgradeDenomination);
}

void GemMagnetUpgradeModel::Construct() {
    SetUp(*this, "GemMagnetUpgrade", CharacterSettings::def()->upgradeGemMagnet);
}

}  // namespace rollcall
