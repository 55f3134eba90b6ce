/*
 * Paces the ads around levels. Once the ads have started it loads the banner, if the level is high
 * enough, and follows the interstitial runner's open and close signals. Each level start hooks
 * one-time attempts to that level's signals, and an attempt goes through only if the level is
 * completed and the interval has passed. The interval is counted from one shared time stamp, which
 * a started interstitial, a closed one and an earned rewarded video all move forward.
 */
#include "framework/ads/AdsController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/QJSgnl.h"
#include "framework/ads/AdsRunners.h"
#include "framework/ads/AdsStarterController.h"
#include "framework/config/QJGameConfigs.h"
#include "framework/levels/LevelManager.h"

namespace rollcall {
namespace {

// The values of "InterstitialLevelEnd"; any other means never.
constexpr int OnLeavingTheLevel = 0;
constexpr int OnTheOutcome = 1;

// The wait between an interstitial closing and the time scale going back to 1.
constexpr float ResumeDelay = 0.2f;

}  // namespace

void AdsController::Inject(engine::Injector& in) {
    in(levelManager, adsStarterController, bannerRunner, interstitialRunner, levelNumSaveProperty, gameConfigs);
}

void AdsController::Construct() {
    // The ads may have started before this controller was constructed. The signal has then already
    // been sent, so the handler is called directly.
    if (adsStarterController->isStarted())
        OnAdsStarted();
    else
        adsStarterController->onStart.Once(this, &AdsController::OnAdsStarted);
    _startLevel = shownLevel();
    levelManager->onLevelStart.On(this, &AdsController::OnLevelStart);
}

void AdsController::Dispose() {
    interstitialRunner->onInterstitialOpen.Off(this, &AdsController::OnInterstitialOpen);
    interstitialRunner->onInterstitialClose.Off(this, &AdsController::OnInterstitialClose);
}

bool AdsController::IsRewardedAllowedInLevel() const {
    return shownLevel() >= GameCoreSettings::def()->ads.rewardedVideoStartsFromLevel;
}

void AdsController::OnAdsStarted() {
    if (shownLevel() >= GameCoreSettings::def()->ads.bannerStartsFromLevel) bannerRunner->LoadBanner();
    interstitialRunner->onInterstitialOpen.On(this, &AdsController::OnInterstitialOpen);
    interstitialRunner->onInterstitialClose.On(this, &AdsController::OnInterstitialClose);
}

void AdsController::OnLevelStart(Level* level) {
    if (shownLevel() < gameConfigs->interstitialStartsFromLevel->value()) return;

    // Read anew at each level start, so a changed setting takes effect from the next level.
    const int moment = gameConfigs->interstitialLevelEnd->value();
    if (moment == OnLeavingTheLevel) {
        level->hub->Get<QJSgnl::LevelSignals::Next>().Once(this, &AdsController::TryRunInterstitial);
        level->hub->Get<QJSgnl::LevelSignals::Restart>().Once(this, &AdsController::TryRunInterstitial);
    } else if (moment == OnTheOutcome) {
        level->hub->Get<QJSgnl::LevelSignals::Win>().Once(this, &AdsController::TryRunInterstitial);
        level->hub->Get<QJSgnl::LevelSignals::Fail>().Once(this, &AdsController::TryRunInterstitial);
    }
}

void AdsController::TryRunInterstitial(Level* level) {
    // Restarting a level halfway through also gets here, and shows no ad.
    if (!level->completed()) return;

    // With an interval of 30 and the last ad at 100, time 110 leaves 20 and is refused, while time
    // 130 leaves 0 and passes. The stamp starts at -1, so the first interstitial has to wait as
    // well, until time 29.
    const float remaining = gameConfigs->interstitialInterval->value() - (engine::Time::time() - _lastInterstitialTime);
    if (remaining > 0) {
        engine::Log::Info("Isn't the time to run interstitial. Time to next run {} sec", remaining);
        return;
    }
    if (!adsStarterController->isStarted()) return;

    const auto& names = GameCoreSettings::def()->ads.placementNames;
    // The interval restarts only if an interstitial really started, so a failed attempt does not
    // hold up the next one.
    if (interstitialRunner->TryRunInterstitial(level->won() ? names.interstitialLevelWin
                                                            : names.interstitialLevelFail)) {
        RestartInterval();
    }
}

void AdsController::OnInterstitialOpen() {
    engine::Time::setTimeScale(0);
}

void AdsController::OnInterstitialClose() {
    // Tied to the app and not to this controller, so that time resumes even if the controller is
    // disposed of during the delay.
    engine::Tweens::DelayedCall(ResumeDelay, [] { engine::Time::setTimeScale(1); }).LinkTo(engine::Scope::App());
    // Replaces the stamp set at the start, so the interval runs from the close. Interstitials that
    // other code started through this runner count too.
    RestartInterval();
}

void AdsController::RestartInterval() {
    _lastInterstitialTime = engine::Time::time();
}

int AdsController::shownLevel() const {
    // The saved number counts from 0 and the level limits from 1: a saved 4 is level 5 and meets a
    // limit of 5.
    return levelNumSaveProperty->number() + 1;
}

}  // namespace rollcall
