/*
 * Turns objects by one of three rules: a steady spin, an easing towards a target's angles, or
 * alignment with a camera. The last two work on world rotation.
 */
#include "ui/behaviours/Rotations.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/inject/Injector.h"
#include "engine/render/Camera.h"

namespace rollcall {

void SimpleRotate::Describe(engine::Fields& f) {
    TinyBehaviourUpdate::Describe(f);
    f("_axis", _axis)("_speed", _speed);
}

void LerpRotation::Describe(engine::Fields& f) {
    TinyBehaviourUpdate::Describe(f);
    f.required("_target", _target)("_offset", _offset)("_speed", _speed);
}

// Angles read back from 0 to 360, so each goes the short way round: else a target just past 0 would cost a full turn.
void LerpRotation::UpdateSelf(float dt) {
    const engine::Vec3 goal = _target->eulerAngles() + _offset;
    engine::Vec3 angles = transform().eulerAngles();
    // Covers a share of what remains: at speed 5 and a step of 0.02 s, a tenth of the way.
    for (int axis = 0; axis < 3; ++axis) angles[axis] = engine::Math::LerpAngle(angles[axis], goal[axis], _speed * dt);
    transform().setEulerAngles(angles);
}

void Billboard::Describe(engine::Fields& f) {
    TinyBehaviourUpdate::Describe(f);
    f("_direction", _direction)("_injectCamera", _injectCamera)("_camera", _camera);
}

void Billboard::Verify() {
    if (!_injectCamera && !_camera) throw engine::ContentError("needs either _injectCamera or a _camera");
}

void Billboard::Inject(engine::Injector& in) {
    // Asked for only when wanted, so a billboard with its own camera does not need a main one.
    if (_injectCamera) in(mainCamera);
}

void Billboard::UpdateSelf(float) {
    const engine::Camera* camera = _injectCamera ? mainCamera : _camera;
    if (!camera) return;
    const engine::Transform& eye = camera->transform();
    // Uses the camera's rotation and not its position, so with Forward the object faces the way
    // the camera faces, wherever it stands.
    transform().setRotation(engine::Math::LookRotation(eye.rotation() * _direction, eye.up()));
}

}  // namespace rollcall
