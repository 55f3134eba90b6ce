#pragma once

#include <optional>
#include <vector>

#include "engine/inject/Phases.h"
#include "engine/streams/Routine.h"
#include "framework/base/Controllers.h"
#include "signals/TheSignal.h"

namespace rollcall {

class EngineEventProvider;
class IAdsStarter;
class ShowAdsRC;

// Starts every bound ad network, once; its kinds decide when.
class AdsStarterController : public CoreController {
public:
    void Inject(engine::Injector& in) override;
    void Start();

    bool isStarted() const { return _isStarted; }

    std::vector<IAdsStarter*> adStarters;
    TheSignal<> onStart;

private:
    bool _isStarted = false;
};

// Starts ads with the app.
class AdsStarterViaInitializeController : public AdsStarterController, public engine::IInitializable {
public:
    void Initialize() override { Start(); }
};

// Starts ads once the remote flag allows them, and asks again for a while if it does not.
class AdsStarterViaRemoteConfigController : public AdsStarterController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    ShowAdsRC* showAdsRC = nullptr;
    EngineEventProvider* engineEventProvider = nullptr;

private:
    void OnFlagUpdated();
    engine::Routine Refetch();

    int _nonServerUpdates = 0;
    int _refetches = 0;
    std::optional<engine::RoutineHandle> _refetchRoutine;  // stays set when it has run out
};

}  // namespace rollcall
