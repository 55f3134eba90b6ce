#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"

namespace engine {
class Container;
class Injector;
}  // namespace engine

namespace rollcall {

class EndGameView;
class GCGameConfigs;
class VehicleDummyController;

// Chooses the end game for the vehicle, builds it behind the finish line and runs it once the line is crossed.
class FinishController : public GCControllerSwitchableByState, public engine::IDisposable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Dispose() override;

    // Only the first call chooses.
    void Prepare();
    void CreateEndGame(const engine::AssetRef& variantAR);
    void TryRun();
    // Null until it has been built.
    EndGameView* endGame() const { return _endGame; }

    engine::Container* container = nullptr;
    VehicleDummyController* vehicleDummyController = nullptr;
    GCGameConfigs* gameConfigs = nullptr;

private:
    void ActivateInternal() override;
    engine::AssetRef ChooseVariant() const;

    engine::AssetRef _endGameAR;
    EndGameView* _endGame = nullptr;
};

}  // namespace rollcall
