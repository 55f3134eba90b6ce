#pragma once

#include "gameplay/GCController.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class GameSceneState;
class ReviveController;
class VirtualCameraController;

// Turns the run's outcome into a won or a failed level.
class WinFailController : public GCController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    VirtualCameraController* virtualCameraController = nullptr;
    ReviveController* reviveController = nullptr;
    GameSceneState* gameSceneState = nullptr;

private:
    void OnAllCharactersKilled();
};

}  // namespace rollcall
