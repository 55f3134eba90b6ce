/*
 * Fits camera rigs to the shape of the screen. On each physics step a ratio rig blends its lower
 * and upper settings through ByRatio and writes the result to its own transform, to a
 * CameraFraming or to a follow offset, so a change of aspect takes effect on the next step. Each
 * rig's Describe calls the base first, or the two ratios behind the blend would not be read.
 * VCamMain does no blending and just reacts to the Fail signal.
 */
#include "gameplay/feedback/VCamControllers.h"

#include "engine/assets/Fields.h"
#include "engine/camera/CameraMoves.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/QJSgnl.h"
#include "signals/SignalHub.h"

namespace rollcall {

void ScreenRatioRig::Describe(engine::Fields& f) {
    f("_lowerRatio", _lowerRatio)("_upperRatio", _upperRatio);
}

void VCamController::Describe(engine::Fields& f) {
    ScreenRatioRig::Describe(f);
    f("_lowerZ", _lowerZ)("_upperZ", _upperZ)("_followSpeed", _followSpeed)
        .required("_vcamPositioner", _vcamPositioner);
}

void VCamController::OnPhysicsStep() {
    engine::Transform& rig = transform();
    const engine::Vec3 target = _vcamPositioner->position() + rig.forward() * ByRatio(_lowerZ, _upperZ);
    // The share of the remaining gap closed in this step: at a speed of 10 and a step of 0.02 s it
    // is 0.2, so the rig eases in and slows as it nears the target.
    const float share = _followSpeed * engine::Time::fixedDeltaTime();
    rig.setPosition(engine::Math::Lerp(rig.position(), target, share));
    rig.setRotation(engine::Math::Slerp(rig.rotation(), _vcamPositioner->rotation(), share));
}

void VCamController2::Describe(engine::Fields& f) {
    ScreenRatioRig::Describe(f);
    f("_lowerCamDistance", _lowerCamDistance)("_lowerScreenX", _lowerScreenX);
    f("_upperCamDistance", _upperCamDistance)("_upperScreenX", _upperScreenX);
}

void VCamController2::Verify() {
    if (!GetComponent<engine::CameraFraming>())
        throw engine::ContentError("it needs a CameraFraming on the same object");
}

void VCamController2::OnPhysicsStep() {
    // Verify refuses an object without a CameraFraming, so the result is used unchecked.
    if (!_framing) _framing = GetComponent<engine::CameraFraming>();
    _framing->setDistance(ByRatio(_lowerCamDistance, _upperCamDistance));
    _framing->setScreenX(ByRatio(_lowerScreenX, _upperScreenX));
}

void VCamController3::Describe(engine::Fields& f) {
    ScreenRatioRig::Describe(f);
    f("_lowerFollowOffset", _lowerFollowOffset)("_upperFollowOffset", _upperFollowOffset);
    f.required("_virtualCamera", _virtualCamera);
}

void VCamController3::OnPhysicsStep() {
    _virtualCamera->setFollowOffset(ByRatio(_lowerFollowOffset, _upperFollowOffset));
}

void VCamMain::Construct() {
    // Looked up once: the camera lives on this object, as long as the rig.
    auto* camera = GetComponent<engine::VirtualCamera>();
    if (!camera) return;
    hub->Get<QJSgnl::LevelSignals::Fail>().Once([camera] { camera->setFollow(nullptr); });
}

}  // namespace rollcall
