/*
 * Names the fields of the vehicle, gameplay, material and camera settings for the asset loader,
 * and finds a vehicle's icon among the rungs. Nested structs describe their own fields, and the
 * outer ones just name them. The strings are the names used in the content, so a member can be
 * renamed freely as long as its string stays.
 */
#include "gameplay/settings/GameSettings.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "gameplay/ladder/VehicleMode.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {

void VehicleSettings::Describe(engine::Fields& f) {
    f("modes", modes)("defaultSpeed", defaultSpeed)("slideSpeedX", slideSpeedX)("slideSpeedY", slideSpeedY);
    f("maxVelX", maxVelX)("maxVelY", maxVelY);
}

// Goes through the rungs in list order and returns at the first match, so a vehicle listed on two
// rungs gets the picture of the lower one.
engine::Sprite* VehicleSettings::FindIcon(const std::string& vehicleId) const {
    for (const VehicleMode* mode : modes) {
        for (const VehicleMode::VehicleInfo& info : mode->infos()) {
            // An entry may have no vehicle, so the pointer is tested before its id is read. A
            // match ends the search even if its icon is null.
            if (info.dummy && info.dummy->id() == vehicleId) return info.icon;
        }
    }
    return nullptr;
}

void GameplaySettings::CapturePopUp::Describe(engine::Fields& f) {
    f("fontSize", fontSize)("color", color);
}

void GameplaySettings::Tweaks::Describe(engine::Fields& f) {
    f("shakeWhenTouchingBarrier", shakeWhenTouchingBarrier)("slowMoWhenTouchingBarrier", slowMoWhenTouchingBarrier);
    f("useVehicleDummyAddVelocity2", useVehicleDummyAddVelocity2)("excessCharacterToGem", excessCharacterToGem);
    f("fullscreenGiftWindow", fullscreenGiftWindow)("altLevelsWherePossible", altLevelsWherePossible);
    f("enableVehicleSounds", enableVehicleSounds);
}

void GameplaySettings::EndGames::EndGame::Describe(engine::Fields& f) {
    f("vehicleModes", vehicleModes).required("variantTemplate", variantTemplate);
}

void GameplaySettings::EndGames::Describe(engine::Fields& f) {
    // The default variant is required even while enableVariants is off.
    f("enableVariants", enableVariants).required("defaultVariant", defaultVariant)("variants", variants);
}

void GameplaySettings::Describe(engine::Fields& f) {
    f("plusNPopUp", plusNPopUp)("fullPopUp", fullPopUp)("tweaks", tweaks).required("endGames", endGames);
}

void MaterialSettings::Describe(engine::Fields& f) {
    f.required("groundMaterial", groundMaterial).required("characterMaterial", characterMaterial);
}

void CameraSettings::Describe(engine::Fields& f) {
    f("startMultiplier", startMultiplier)("startAngles", startAngles)("playMultiplier", playMultiplier);
    f("playAngles", playAngles)("endMultiplier", endMultiplier)("endAngles", endAngles);
    f("animationDuration", animationDuration)("animationEase", animationEase);
}

}  // namespace rollcall
