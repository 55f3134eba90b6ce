/*
 * Maps the game's settings onto named fields: each group has its own Describe, and the outermost
 * one joins the groups together. A quoted name is the key of the stored value, so renaming one
 * cuts the field off from data already stored under the old name. Verify looks at the filled
 * fields, so it belongs after loading, and throws if a window delay is out of range.
 */
#include "framework/settings/GameCoreSettings.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "framework/currency/SoftCurrency3D.h"
#include "framework/currency/SoftCurrencyViews.h"
#include "framework/levels/LevelsCollection.h"
#include "framework/popups/PopUpView.h"
#include "framework/themes/LevelThemeController.h"

namespace rollcall {

void GameCoreSettings::UIWindowRef::Describe(engine::Fields& f) {
    f("id", id);
    f("templateRef", templateRef);
}

void GameCoreSettings::PlacementNames::Describe(engine::Fields& f) {
    f("interstitialLevelWin", interstitialLevelWin);
    f("interstitialLevelFail", interstitialLevelFail);
    f("interstitialStartScreenIdle", interstitialStartScreenIdle);
    f("rvLevelWin", rvLevelWin);
    f("rvLevelFail", rvLevelFail);
    f("rvRevive", rvRevive);
}

void GameCoreSettings::Config::Describe(engine::Fields& f) {
    f("gameKey", gameKey);
    f("serviceKey", serviceKey);
    f("enableFake", enableFake);
    f("fakeServiceValue", fakeServiceValue);
}

void GameCoreSettings::RankToBias::Describe(engine::Fields& f) {
    f("rank", rank);
    f("maxBias", maxBias);
}

void GameCoreSettings::Core::Describe(engine::Fields& f) {
    f("initializeOnLoadPreProjectContext", initializeOnLoadPreProjectContext);
}

void GameCoreSettings::UIWindows::Describe(engine::Fields& f) {
    // Verify holds both delays, in seconds, between 0 and LongestWindowDelay.
    f("winWindowShowDelay", winWindowShowDelay);
    f("failWindowShowDelay", failWindowShowDelay);
    f("templateRefs", templateRefs);
}

void GameCoreSettings::Currency::Describe(engine::Fields& f) {
    f("enableSoftCurrency", enableSoftCurrency);
    f("useSoftCurrencyPool", useSoftCurrencyPool);
    f("softCurrency3DTemplate", softCurrency3DTemplate);
    f("enableSoftCurrencyFlyIcon", enableSoftCurrencyFlyIcon);
    f("softCurrencyFlyIconViewTemplate", softCurrencyFlyIconViewTemplate);
}

void GameCoreSettings::Controls::Describe(engine::Fields& f) {
    f("interactToPlay", interactToPlay);
    f("enableJoystick", enableJoystick);
    f("enableSlideControl", enableSlideControl);
}

void GameCoreSettings::LevelsSettings::Describe(engine::Fields& f) {
    // ResetProgressOfLoopedLevelsController counts the levels of this collection to check its
    // target, so a reset needs one to be set.
    f("levelsCollection", levelsCollection);
    f("levelsLoop", levelsLoop);
    // Seasons need the collection in use to be a LevelsCollectionWithSeasons. With another kind,
    // SeasonsController logs an error and makes no step model.
    f("enableSeasons", enableSeasons);
    f("enableLevelProgress", enableLevelProgress);
    f("resetProgressOfLoopedLevels", resetProgressOfLoopedLevels);
    // This is compared for equality with the running version and is not a minimum. Set to 1.4.0,
    // it allows a reset on the update to 1.4.0, while a later update to 1.4.1 only logs an error.
    f("resetProgressForAppVersion", resetProgressForAppVersion);
    // Counted from 1: the reset controller subtracts 1 before it saves the number, so 1 is the
    // lowest value it accepts and means the first level.
    f("resetProgressToLevel", resetProgressToLevel);
}

void GameCoreSettings::Ads::Describe(engine::Fields& f) {
    f("enableBanner", enableBanner);
    f("enableInterstitial", enableInterstitial);
    f("enableRewardedVideo", enableRewardedVideo);
    f("startViaRemoteConfig", startViaRemoteConfig);
    // Of the ad settings, this is the one that Verify checks, against the same limits as the
    // window delays.
    f("delayForNoThanksButtonAppear", delayForNoThanksButtonAppear);
    f("bannerStartsFromLevel", bannerStartsFromLevel);
    f("interstitialStartsFromLevel", interstitialStartsFromLevel);
    f("rewardedVideoStartsFromLevel", rewardedVideoStartsFromLevel);
    f("placementNames", placementNames);
    f("interstitialInterval", interstitialInterval);
    f("startScreenIdleInterstitialTimeout", startScreenIdleInterstitialTimeout);
}

void GameCoreSettings::AppReview::Describe(engine::Fields& f) {
    f("promptAppReviewAfterLevelEnds", promptAppReviewAfterLevelEnds);
}

void GameCoreSettings::Themes::Describe(engine::Fields& f) {
    f("useThemes", useThemes);
    f("levelThemesStep", levelThemesStep);
    f("themes", themes);
}

void GameCoreSettings::UserSettings::Describe(engine::Fields& f) {
    f("availableMusic", availableMusic);
    // UserSettingsController asks gameConfigs->availableSounds whether to offer the sound switch,
    // whereas for music and vibration it reads the fields here directly.
    f("availableSounds", availableSounds);
    // When this is false, UserSettingsController does not pass the stored vibration choice to the
    // haptic service at start either.
    f("availableHaptic", availableHaptic);
    f("availableGameInfo", availableGameInfo);
}

void GameCoreSettings::PopUps::Describe(engine::Fields& f) {
    f("enable", enable);
    f("templates", templates);
}

void GameCoreSettings::RemoteConfigs::Describe(engine::Fields& f) {
    f("enable", enable);
    f("configs", configs);
}

void GameCoreSettings::GameComplexityTuner::Describe(engine::Fields& f) {
    f("enable", enable);
    f("levelFailReduction", levelFailReduction);
    f("rankToBias", rankToBias);
}

void GameCoreSettings::Revive::Describe(engine::Fields& f) {
    f("enable", enable);
    f("countdownSec", countdownSec);
    f("startFromLevel", startFromLevel);
}

void GameCoreSettings::BonusLevels::Describe(engine::Fields& f) {
    f("enable", enable);
    f("startFrom", startFrom);
    f("bonusLevelsInterval", bonusLevelsInterval);
    f("collection", collection);
    f("playThroughRV", playThroughRV);
}

// The group names also begin the paths in Verify's error messages. A group renamed here must be
// renamed there too, or the message will point to a field that no longer exists.
void GameCoreSettings::Describe(engine::Fields& f) {
    f("core", core);
    f("uiWindows", uiWindows);
    f("currency", currency);
    f("controls", controls);
    f("levelsSettings", levelsSettings);
    f("ads", ads);
    f("appReview", appReview);
    f("themes", themes);
    f("userSettings", userSettings);
    f("popUps", popUps);
    f("remoteConfigs", remoteConfigs);
    f("gameComplexityTuner", gameComplexityTuner);
    f("revive", revive);
    f("bonusLevels", bonusLevels);
}

void GameCoreSettings::Verify() {
    const std::pair<std::string_view, float> delays[] = {
        {"uiWindows.winWindowShowDelay", uiWindows.winWindowShowDelay},
        {"uiWindows.failWindowShowDelay", uiWindows.failWindowShowDelay},
        {"ads.delayForNoThanksButtonAppear", ads.delayForNoThanksButtonAppear},
    };
    for (const auto& [field, seconds] : delays) {
        // Both ends are allowed. NaN fails these comparisons and so is rejected too, which a test
        // for "below 0 or above the limit" would let through.
        if (seconds >= 0 && seconds <= LongestWindowDelay) continue;
        // The first bad delay ends the check, in the order of the table: if the win and fail
        // delays are both -1, only the win delay is named.
        throw engine::ContentError(
            fmt::format("{} is {} s: a window waits from 0 to {} s", field, seconds, LongestWindowDelay));
    }
}

}  // namespace rollcall
