#pragma once

#include "engine/inject/Phases.h"
#include "framework/base/Controllers.h"

namespace rollcall {

class IAdsInterstitialRunner;
class QJGameConfigs;

// Runs an interstitial when nothing has been pressed for a while and no window is up.
class StartScreenIdleInterstitialController : public InSceneController,
                                              public engine::ITickable,
                                              public engine::IDisposable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Tick() override;
    void Dispose() override;

    QJGameConfigs* gameConfigs = nullptr;
    IAdsInterstitialRunner* interstitialRunner = nullptr;

private:
    void Reset();

    float _countdown = 0;
    bool _isInterstitialRunning = false;
    bool _isWindowOnScreen = false;
};

}  // namespace rollcall
