/*
 * Moves the main camera nearer or farther to suit the player's vehicle. Construct notes the
 * authored distance and subscribes to the start signal and both vehicle-change signals, which lead
 * to ValidateDistance. Initialize separately sets up and activates the start camera of a bonus
 * level.
 */
#include "gameplay/feedback/CameraController.h"

#include "engine/camera/CameraMoves.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Error.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/levels/BonusLevelsModel.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/GCStr.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "signals/SignalHub.h"

namespace rollcall {
namespace {

// Turns a missing component into a content error that names the camera, so callers get a framing
// they need not test.
engine::CameraFraming* FramingOf(const engine::VirtualCamera* camera) {
    auto* framing = camera->GetComponent<engine::CameraFraming>();
    if (!framing) throw engine::ContentError(camera->name() + " needs a CameraFraming");
    return framing;
}

}  // namespace

void CameraController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(virtualCameraController).optional(bonusLevelsModel).id(GCStr::BonusLevel, bonusStart);
}

void CameraController::Construct() {
    _framing = FramingOf(virtualCameraController->main);
    // Read before any vehicle has changed it, as the base for later targets.
    _originalCamDst = _framing->distance();
    hub->Get<GCSgnl::PlayerSignals::NextVehicle>().On(this, &CameraController::ValidateDistance);
    hub->Get<GCSgnl::PlayerSignals::PrevVehicle>().On(this, &CameraController::ValidateDistance);
    hub->Get<GCSgnl::PlayerSignals::Start>().On(
        [this] { ValidateDistance(levelFacade->playerView()->vehicleDummy()); });
}

void CameraController::Initialize() {
    // The model is optional; without it the level is treated as an ordinary one.
    if (!bonusLevelsModel || !bonusLevelsModel->isCurrLevelBonus) return;
    PlayerView& player = *levelFacade->playerView();
    engine::CameraFraming* framing = FramingOf(bonusStart);
    // Set at once, without a tween, before this camera becomes active.
    framing->setDistance(framing->distance() + player.vehicleDummy()->addCameraDistance());
    virtualCameraController->SetActive(bonusStart);
    bonusStart->setFollow(&player.transform());
}

void CameraController::ValidateDistance(VehicleDummy* dummy) {
    // Measured from the authored distance, so additions do not pile up: with a base of 10,
    // vehicles adding 3 and then 5 give 13 and then 15, not 18.
    const float target = _originalCamDst + dummy->addCameraDistance();
    // After two changes within a second, the first move would otherwise pull against the second.
    engine::Tweens::Kill(this);
    // Checked after the old tween is stopped, which could otherwise carry the camera away from a
    // distance that is right at this moment.
    if (_framing->distance() == target) return;
    engine::Tweens::Value(_framing->distance(), target, 1, [this](float distance) { _framing->setDistance(distance); })
        .WithEase(engine::Ease::Linear)
        .WithId(this)
        .LinkTo(level());
}

}  // namespace rollcall
