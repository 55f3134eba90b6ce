/*
 * Starts all the ad networks together and tells listeners through onStart. The remote variant
 * fetches a flag, and each update of it leads to one of three outcomes: start the ads, count the
 * update as doubtful, or begin fetching again at intervals.
 */
#include "framework/ads/AdsStarterController.h"

#include "engine/core/Log.h"
#include "framework/ads/AdsRunners.h"
#include "framework/base/EngineEventProvider.h"
#include "framework/config/RemoteConfigValue.h"

namespace rollcall {
namespace {

// A flag that did not come from the server may be stale, so it is believed only after this many like it.
constexpr int DoubtedUpdates = 3;
// Ten fetches, each after a wait of 10 seconds, make about 100 seconds of asking in all.
constexpr int MaxRefetches = 10;
constexpr float RefetchSeconds = 10;

}  // namespace

void AdsStarterController::Inject(engine::Injector& in) {
    in(adStarters);
}

void AdsStarterController::Start() {
    if (_isStarted) {
        engine::Log::Error("You should call AdStarter.Start once.");
        return;
    }
    // Set before the networks and listeners run, so that they already see isStarted as true and a
    // nested Start is turned away.
    _isStarted = true;
    for (IAdsStarter* starter : adStarters) starter->Start();
    onStart.Dispatch();
    engine::Log::Info("Ads started!");
}

void AdsStarterViaRemoteConfigController::Inject(engine::Injector& in) {
    AdsStarterController::Inject(in);
    in(showAdsRC, engineEventProvider);
}

void AdsStarterViaRemoteConfigController::Construct() {
    // Subscribed before the fetch, so that an update arriving at once is not missed.
    showAdsRC->onUpdated.On(this, &AdsStarterViaRemoteConfigController::OnFlagUpdated);
    showAdsRC->Fetch();
}

void AdsStarterViaRemoteConfigController::OnFlagUpdated() {
    const bool showAds = showAdsRC->value();
    if (!showAds) {
        // The handle is never cleared, so repeated refusals do not begin a second routine.
        if (!_refetchRoutine) _refetchRoutine = engine::StartRoutine(engineEventProvider, Refetch());
    } else if (showAdsRC->origin() == RemoteConfigOrigin::Remote || _nonServerUpdates >= DoubtedUpdates) {
        Start();
        // Without this, the next update could call Start again and log an error.
        showAdsRC->onUpdated.Off(this, &AdsStarterViaRemoteConfigController::OnFlagUpdated);
        if (_refetchRoutine) _refetchRoutine->Stop();
    } else {
        // Three such updates bring the count to 3, and the fourth starts the ads. A refusal in
        // between does not reset the count.
        ++_nonServerUpdates;
    }
    engine::Log::Info("AdStarterController. showAdsRC: {}", showAds);
}

engine::Routine AdsStarterViaRemoteConfigController::Refetch() {
    for (; _refetches < MaxRefetches; ++_refetches) {
        co_await engine::Wait::Seconds(RefetchSeconds);
        showAdsRC->Fetch();
    }
}

}  // namespace rollcall
