#pragma once

#include "engine/streams/Subscription.h"
#include "gameplay/GCController.h"

namespace engine {
class Camera;
class Injector;
class PostProcessVolume;
}  // namespace engine

namespace rollcall {

class Character;
class PlayerCaptureController;

// The two ways of losing characters, one or all, and the announcement that follows every loss.
class PlayerKillController : public GCControllerSwitchableByState {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override { RunOnlyInPlay(); }

    // Blows everyone off the vehicle, and announces it.
    void KillAll();
    // These two announce nothing: take all that one loss costs, then call DispatchAboutKilling once.
    void KillCapturedCharacter(Character* character, float killDuration);
    void KillLastCharacterAndCastToCamera();
    void DispatchAboutKilling();
    // Flashes the edges of the picture.
    void VolumeEffect();

    PlayerCaptureController* captureController = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::PostProcessVolume* killVolume = nullptr;

private:
    void ActivateInternal() override;
    void DeactivateInternal() override { _deadZones.Dispose(); }

    engine::Subscription _deadZones;
};

}  // namespace rollcall
