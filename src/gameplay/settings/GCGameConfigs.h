/*
 * Defines one type per on/off switch and a set that gathers them beside the framework's. Each type
 * hands its base a text key and the saves as its source, and takes its default from the gameplay
 * settings. The types differ so that the container can bind them, and the injector fill the
 * pointers, by type alone.
 */
#pragma once

#include "framework/config/ConfigProperty.h"
#include "framework/config/QJGameConfigs.h"
#include "gameplay/settings/GameSettings.h"

namespace engine {
class Container;
class Injector;
}  // namespace engine

namespace rollcall {

// The switches below follow the same pattern. The default is read from the settings at each call
// rather than stored at construction, so building the property does not need the settings to be
// loaded.
struct VehicleDummiesUseAddVelocity2ConfigProperty : ConfigProperty<bool> {
    // The key is written out, not derived from the type, so renaming the type leaves the key as it
    // was.
    VehicleDummiesUseAddVelocity2ConfigProperty() : ConfigProperty("VehicleDummiesUseAddVelocity2", Source::Saves) {}
    bool defaultValue() const override { return GameplaySettings::def()->tweaks.useVehicleDummyAddVelocity2; }
};

struct ShakeWhenTouchingBarrierConfigProperty : ConfigProperty<bool> {
    ShakeWhenTouchingBarrierConfigProperty() : ConfigProperty("ShakeWhenTouchingBarrier", Source::Saves) {}
    bool defaultValue() const override { return GameplaySettings::def()->tweaks.shakeWhenTouchingBarrier; }
};

struct SlowMoWhenTouchingBarrierConfigProperty : ConfigProperty<bool> {
    SlowMoWhenTouchingBarrierConfigProperty() : ConfigProperty("SlowMoWhenTouchingBarrier", Source::Saves) {}
    bool defaultValue() const override { return GameplaySettings::def()->tweaks.slowMoWhenTouchingBarrier; }
};

struct ExcessCharacterToGemConfigProperty : ConfigProperty<bool> {
    ExcessCharacterToGemConfigProperty() : ConfigProperty("ExcessCharacterToGem", Source::Saves) {}
    bool defaultValue() const override { return GameplaySettings::def()->tweaks.excessCharacterToGem; }
};

struct GiftWindowFullscreenConfigProperty : ConfigProperty<bool> {
    GiftWindowFullscreenConfigProperty() : ConfigProperty("GiftWindowFullscreen", Source::Saves) {}
    // The tweak has its words in another order than the key, so searching for one does not find
    // the other.
    bool defaultValue() const override { return GameplaySettings::def()->tweaks.fullscreenGiftWindow; }
};

struct AltLevelsWherePossibleConfigProperty : ConfigProperty<bool> {
    AltLevelsWherePossibleConfigProperty() : ConfigProperty("AltLevelsWherePossible", Source::Saves) {}
    bool defaultValue() const override { return GameplaySettings::def()->tweaks.altLevelsWherePossible; }
};

struct EnableEndGameVariantsConfigProperty : ConfigProperty<bool> {
    EnableEndGameVariantsConfigProperty() : ConfigProperty("EnableEndGameVariants", Source::Saves) {}
    // The one default here that comes from the end games' settings instead of the tweaks.
    bool defaultValue() const override { return GameplaySettings::def()->endGames.enableVariants; }
};

struct EnableVehicleSoundsConfigProperty : ConfigProperty<bool> {
    EnableVehicleSoundsConfigProperty() : ConfigProperty("EnableVehicleSounds", Source::Saves) {}
    bool defaultValue() const override { return GameplaySettings::def()->tweaks.enableVehicleSounds; }
};

// The game's switches, on top of the framework's.
class GCGameConfigs : public QJGameConfigs {
public:
    // Binds the properties, for this set alone.
    static void BindProperties(engine::Container& container);
    void Inject(engine::Injector& in) override;

    // These pointers are null until Inject has run. A new switch needs a binding in BindProperties
    // and a place in Inject's list as well as its pointer here; left out of that list, it stays
    // null.
    VehicleDummiesUseAddVelocity2ConfigProperty* vehicleDummiesUseAddVelocity2 = nullptr;
    ShakeWhenTouchingBarrierConfigProperty* shakeWhenTouchingBarrier = nullptr;
    SlowMoWhenTouchingBarrierConfigProperty* slowMoWhenTouchingBarrier = nullptr;
    ExcessCharacterToGemConfigProperty* excessCharacterToGem = nullptr;
    GiftWindowFullscreenConfigProperty* giftWindowFullscreen = nullptr;
    AltLevelsWherePossibleConfigProperty* altLevelsWherePossible = nullptr;
    EnableEndGameVariantsConfigProperty* enableEndGameVariants = nullptr;
    EnableVehicleSoundsConfigProperty* enableVehicleSounds = nullptr;
};

}  // namespace rollcall
