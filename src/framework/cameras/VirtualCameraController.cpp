/*
 * Switches between virtual cameras and shakes the main one. SetActive turns the old camera off,
 * turns the new one on and then signals both. The shake controller takes the main camera from the
 * camera controller and drives the amplitude of its noise with a tween.
 */
#include "framework/cameras/VirtualCameraController.h"

#include <utility>

#include "engine/camera/CameraMoves.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Error.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/QJSgnl.h"
#include "framework/base/Controllers.h"
#include "signals/SignalHub.h"

namespace rollcall {

void VirtualCameraController::Inject(engine::Injector& in) {
    InSceneController::Inject(in);
    in(main);
}

void VirtualCameraController::SetActive(engine::VirtualCamera* vCam) {
    if (vCam == _active) return;
    // Construct must have run, because `previous` is used without a check, and so is `vCam`.
    engine::VirtualCamera* previous = std::exchange(_active, vCam);
    previous->object().SetActive(false);
    vCam->object().SetActive(true);
    hub->Get<QJSgnl::VirtualCameraSignals::Switch>().Dispatch(previous, vCam);
}

void VCamMainShakeController::Inject(engine::Injector& in) {
    in(virtualCameraController);
}

void VCamMainShakeController::Construct() {
    _noise = virtualCameraController->main->GetComponent<engine::CameraNoise>();
    // Checked here so that a camera without noise fails at setup and not at the first shake.
    if (!_noise) throw engine::ContentError("the main virtual camera needs a CameraNoise");
}

void VCamMainShakeController::Shake(float intensity, float time) {
    // The controller itself serves as the tween's id. A shake still running would otherwise go on
    // writing the gain against the new one.
    engine::Tweens::Kill(this);
    // Shake(2, 0.5f) starts at a gain of 2, passes 1 after a quarter of a second and ends at 0.
    engine::Tweens::Value(intensity, 0, time, [this](float gain) { _noise->setAmplitudeGain(gain); })
        .WithEase(engine::Ease::Linear)
        .WithId(this)
        .LinkTo(_noise);
}

}  // namespace rollcall
