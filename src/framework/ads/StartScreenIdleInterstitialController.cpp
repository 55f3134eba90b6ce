/*
 * Counts down while the player is idle and tries to run an interstitial when the time is up. A
 * press or the close of an interstitial sets the countdown back to its full length, whereas an
 * open window only pauses it. Without a runner, nothing is subscribed and no ad is tried.
 */
#include "framework/ads/StartScreenIdleInterstitialController.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/QJSgnl.h"
#include "framework/ads/AdsRunners.h"
#include "framework/config/QJGameConfigs.h"

namespace rollcall {

void StartScreenIdleInterstitialController::Inject(engine::Injector& in) {
    InSceneController::Inject(in);
    in(gameConfigs);
    // The save file alone can switch this controller on, also in a game that has no runner.
    in.optional(interstitialRunner);
}

void StartScreenIdleInterstitialController::Construct() {
    if (!interstitialRunner) return;
    // The countdown is 0 until this call, and the first tick would otherwise try an ad straight
    // away.
    Reset();
    interstitialRunner->onInterstitialClose.On(this, &StartScreenIdleInterstitialController::Reset);
    // A window counts as up from the start of its showing to the end of its hiding, which keeps
    // ads out of both animations.
    hub->Get<QJSgnl::IUIWindowSignals::ShowStart>().On([this] { _isWindowOnScreen = true; });
    hub->Get<QJSgnl::IUIWindowSignals::HideComplete>().On([this] { _isWindowOnScreen = false; });
}

void StartScreenIdleInterstitialController::Tick() {
    if (engine::Service<engine::Input>().wasAnythingPressed()) Reset();
    if (!interstitialRunner || _isInterstitialRunning || _isWindowOnScreen) return;

    _countdown -= engine::Time::deltaTime();
    if (_countdown > 0) return;
    // If the runner declines, the flag stays false and the countdown stays at or below 0, so the
    // next tick tries again.
    _isInterstitialRunning =
        interstitialRunner->TryRunInterstitial(GameCoreSettings::def()->ads.placementNames.interstitialStartScreenIdle);
}

// The runner outlives the scene.
void StartScreenIdleInterstitialController::Dispose() {
    if (!interstitialRunner) return;
    interstitialRunner->onInterstitialClose.Off(this, &StartScreenIdleInterstitialController::Reset);
}

void StartScreenIdleInterstitialController::Reset() {
    _isInterstitialRunning = false;
    _countdown = gameConfigs->timeoutStartScreenIdleInterstitial->value();
}

}  // namespace rollcall
