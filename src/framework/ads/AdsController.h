#pragma once

#include "engine/inject/Phases.h"
#include "framework/base/Controllers.h"

namespace rollcall {

class AdsStarterController;
class IAdsBannerRunner;
class IAdsInterstitialRunner;
class LevelManager;
class LevelNumSaveProperty;
class QJGameConfigs;

// Loads the banner, runs an interstitial at a level's end when one is due, and holds the game still behind it.
class AdsController : public CoreController, public engine::IDisposable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Dispose() override;

    // Who has just sat through a video is spared the next interstitial.
    void OnRVEarn() { RestartInterval(); }
    bool IsRewardedAllowedInLevel() const;
    // The level, as shown, on which the app started.
    int startLevel() const { return _startLevel; }

    LevelManager* levelManager = nullptr;
    AdsStarterController* adsStarterController = nullptr;
    IAdsBannerRunner* bannerRunner = nullptr;
    IAdsInterstitialRunner* interstitialRunner = nullptr;
    LevelNumSaveProperty* levelNumSaveProperty = nullptr;
    QJGameConfigs* gameConfigs = nullptr;

private:
    void OnAdsStarted();
    void OnLevelStart(Level* level);
    void TryRunInterstitial(Level* level);
    void OnInterstitialOpen();
    void OnInterstitialClose();
    void RestartInterval();
    int shownLevel() const;

    float _lastInterstitialTime = -1;
    int _startLevel = 0;
};

}  // namespace rollcall
