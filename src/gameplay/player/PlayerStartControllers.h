#pragma once

#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"
#include "gameplay/characters/Character.h"

namespace engine {
class Injector;
class VirtualCamera;
}  // namespace engine

namespace rollcall {

class PlayerCaptureController;
class PlayerVehicleController;
class VirtualCameraController;

// Gives the vehicle its first characters, and hands over from the start camera when the run begins.
class PlayerStartController : public GCControllerSwitchableByState, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    engine::VirtualCamera* vCamStart = nullptr;
    VirtualCameraController* virtualCameraController = nullptr;
    PlayerCaptureController* captureController = nullptr;
    PlayerVehicleController* vehicleController = nullptr;
    Character::Factory* characterFactory = nullptr;

protected:
    void AnnounceStart();
};

// One character stands by the vehicle, runs for a moment and jumps in.
class PlayerStartNormalLevelController : public PlayerStartController {
public:
    void Initialize() override;

private:
    void ActivateInternal() override;
};

// The vehicle is full from the first frame.
class PlayerStartBonusLevelController : public PlayerStartController {
public:
    void Initialize() override;

private:
    void ActivateInternal() override;
};

}  // namespace rollcall
