/*
 * Declares the framework's tunable values as small types that pair a key and a source with a
 * default, and gathers pointers to them in one set. Nine of the ten defaults are read from
 * GameCoreSettings. The base class reads the source once, on construction, so code such as the
 * scene installer sees a steady value until someone calls a setter. Giving each property its own
 * type lets the injector tell one int or bool from another.
 */
#pragma once

#include "framework/base/CoreModel.h"
#include "framework/config/ConfigProperty.h"
#include "framework/settings/GameCoreSettings.h"

namespace engine {
class Container;
class Injector;
}  // namespace engine

namespace rollcall {

struct InterstitialIntervalConfigProperty : ConfigProperty<int> {
    InterstitialIntervalConfigProperty() : ConfigProperty("InterstitialInterval", Source::Remote) {}
    // Looked up on each call and not stored, so the settings have to be available by the time it
    // is called.
    int defaultValue() const override { return GameCoreSettings::def()->ads.interstitialInterval; }
};

struct InterstitialStartsFromLevelConfigProperty : ConfigProperty<int> {
    // The source is Default, while the interstitial properties on either side are Remote, so this
    // number is taken from the ads settings and not from the remote service.
    InterstitialStartsFromLevelConfigProperty() : ConfigProperty("InterstitialStartsFromLevel", Source::Default) {}
    int defaultValue() const override { return GameCoreSettings::def()->ads.interstitialStartsFromLevel; }
};

struct InterstitialLevelEndConfigProperty : ConfigProperty<int> {
    InterstitialLevelEndConfigProperty() : ConfigProperty("InterstitialLevelEnd", Source::Remote) {}
    // A literal 0, the one default here that does not come from the settings.
    int defaultValue() const override { return 0; }
};

struct GameComplexityTunerEnableConfigProperty : ConfigProperty<bool> {
    // With the save file as its source, a change made through SetValueAndSave lasts beyond this
    // run.
    GameComplexityTunerEnableConfigProperty() : ConfigProperty("GameComplexityTunerEnable", Source::Saves) {}
    bool defaultValue() const override { return GameCoreSettings::def()->gameComplexityTuner.enable; }
};

struct LevelThemesStepConfigProperty : ConfigProperty<int> {
    LevelThemesStepConfigProperty() : ConfigProperty("LevelThemesStep", Source::Saves) {}
    int defaultValue() const override { return GameCoreSettings::def()->themes.levelThemesStep; }
};

struct AvailableSoundsConfigProperty : ConfigProperty<bool> {
    AvailableSoundsConfigProperty() : ConfigProperty("AvailableSounds", Source::Saves) {}
    // One of four switches for the user settings: the scene installer binds their controller if
    // this or the music, haptic or game info switch is on.
    bool defaultValue() const override { return GameCoreSettings::def()->userSettings.availableSounds; }
};

struct SeasonsProgressDisplayEnableConfigProperty : ConfigProperty<bool> {
    SeasonsProgressDisplayEnableConfigProperty() : ConfigProperty("SeasonsProgressDisplayEnable", Source::Saves) {}
    // The scene installer reads the value while it binds, so a change shows in the next scene it
    // fills and not in the current one.
    bool defaultValue() const override { return GameCoreSettings::def()->levelsSettings.enableSeasons; }
};

struct BonusLevelsEnableConfigProperty : ConfigProperty<bool> {
    BonusLevelsEnableConfigProperty() : ConfigProperty("BonusLevelsEnable", Source::Saves) {}
    // Decides whether a scene gets its BonusLevelsController. BonusLevelsModel and
    // BonusLevelsSaveData are bound either way.
    bool defaultValue() const override { return GameCoreSettings::def()->bonusLevels.enable; }
};

struct BonusLevelsPlayThroughRvConfigProperty : ConfigProperty<bool> {
    BonusLevelsPlayThroughRvConfigProperty() : ConfigProperty("BonusLevelsPlayThroughRv", Source::Saves) {}
    bool defaultValue() const override { return GameCoreSettings::def()->bonusLevels.playThroughRV; }
};

struct TimeoutStartScreenIdleInterstitialConfigProperty : ConfigProperty<float> {
    TimeoutStartScreenIdleInterstitialConfigProperty()
        : ConfigProperty("TimeoutStartScreenIdleInterstitial", Source::Saves) {}
    // The value doubles as a switch: the scene installer leaves the feature out unless it is above
    // zero.
    float defaultValue() const override { return GameCoreSettings::def()->ads.startScreenIdleInterstitialTimeout; }
};

// The framework's config properties.
class QJGameConfigs : public CoreModel {
public:
    // Binds the properties, for this set alone.
    static void BindProperties(engine::Container& container);
    void Inject(engine::Injector& in) override;

    // These stay null until Inject has run. The scene installer dereferences several of them
    // without a check, so it must come after that.
    InterstitialIntervalConfigProperty* interstitialInterval = nullptr;
    InterstitialStartsFromLevelConfigProperty* interstitialStartsFromLevel = nullptr;
    InterstitialLevelEndConfigProperty* interstitialLevelEnd = nullptr;
    GameComplexityTunerEnableConfigProperty* gameComplexityTunerEnable = nullptr;
    LevelThemesStepConfigProperty* levelThemesStep = nullptr;
    AvailableSoundsConfigProperty* availableSounds = nullptr;
    SeasonsProgressDisplayEnableConfigProperty* seasonsProgressDisplayEnable = nullptr;
    BonusLevelsEnableConfigProperty* bonusLevelsEnable = nullptr;
    BonusLevelsPlayThroughRvConfigProperty* bonusLevelsPlayThroughRv = nullptr;
    TimeoutStartScreenIdleInterstitialConfigProperty* timeoutStartScreenIdleInterstitial = nullptr;
};

}  // namespace rollcall
