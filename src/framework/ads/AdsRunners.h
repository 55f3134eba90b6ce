#pragma once

#include <string>

#include "signals/TheSignal.h"

// What an ad network implements, and binds in the project context, for the framework to pace its ads.
// The game's own ads go through the host bridge instead.
namespace rollcall {

class RVResultModel;

class IAdsStarter {
public:
    virtual ~IAdsStarter() = default;
    virtual void Start() = 0;
};

class IAdsBannerRunner {
public:
    virtual ~IAdsBannerRunner() = default;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    TheSignal<> onBannerLoad;
    TheSignal<> onBannerLoadFail;
    TheSignal<> onBannerClick;
    TheSignal<> onBannerShow;
    TheSignal<> onBannerHide;
};

class IAdsInterstitialRunner {
public:
    virtual ~IAdsInterstitialRunner() = default;
    // True when one started.
    virtual bool TryRunInterstitial(const std::string& placementName) = 0;

    TheSignal<> onInterstitialOpen;
    TheSignal<> onInterstitialClose;
    TheSignal<> onInterstitialLoadFail;
    TheSignal<> onInterstitialClick;
};

// Runs rewarded videos.
class IAdsRVRunner {
public:
    // Known by its address, so it must stay put until it is removed.
    using Condition = std::function<bool()>;

    virtual ~IAdsRVRunner() = default;
    virtual void AddConditionOfAvailability(const Condition& condition) = 0;
    virtual void RemoveConditionOfAvailability(const Condition& condition) = 0;
    virtual bool IsRVAvailable() = 0;
    // The result belongs to the runner.
    virtual RVResultModel* RunRV(const std::string& placementName) = 0;

    TheSignal<> onRVOpen;
    TheSignal<int> onRVEarn;
    TheSignal<> onRVFail;
    TheSignal<> onRVClose;
    TheSignal<bool> onRVAvailabilityChange;
};

}  // namespace rollcall
