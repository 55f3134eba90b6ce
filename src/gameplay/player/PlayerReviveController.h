#pragma once

#include "engine/core/Math.h"
#include "gameplay/GCController.h"
#include "gameplay/characters/Character.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class GameSceneState;
class PlayerCaptureController;
class PlayerVehicleController;
class ReviveController;
class VirtualCameraController;

// Offers a second chance after a wipe-out, once a run, and carries out the answer: back on the track, or the level
// is lost.
class PlayerReviveController : public GCController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    ReviveController* reviveController = nullptr;
    GameSceneState* gameSceneState = nullptr;
    VirtualCameraController* virtualCameraController = nullptr;
    PlayerCaptureController* captureController = nullptr;
    PlayerVehicleController* vehicleController = nullptr;
    Character::Factory* characterFactory = nullptr;

private:
    void Offer();
    void Revive();

    bool _offering = false;
    bool _revived = false;
    engine::Vec3 _wipeOutPosition;
};

}  // namespace rollcall
