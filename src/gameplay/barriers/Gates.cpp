/*
 * Opens gates with a one-second bouncing tween, either by turning the whole gate or by sliding its
 * two halves along their local X axes. Operate runs first and lets a gate open just once; the
 * subclass supplies the movement.
 */
#include "gameplay/barriers/Gates.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace rollcall {
namespace {

constexpr float OpeningSeconds = 1;

}  // namespace

void Gate::Operate() {
    if (opened) return;
    opened = true;
    // Switched off before the movement starts, so the sensor is already gone while the gate is
    // still swinging or sliding.
    _sensor->object().SetActive(false);
    Open();
}

void FallingGate::Describe(engine::Fields& f) {
    Gate::Describe(f);
    f("_openAngles", _openAngles);
}

void FallingGate::Open() {
    engine::Tweens::RotateLocal(transform(), _openAngles, OpeningSeconds).WithEase(engine::Ease::OutBounce);
}

void SlidingLeftRightGate::Describe(engine::Fields& f) {
    Gate::Describe(f);
    f.required("_left", _left).required("_right", _right);
    f("_leftOpenPosition", _leftOpenPosition)("_rightOpenPosition", _rightOpenPosition);
}

void SlidingLeftRightGate::Open() {
    engine::Tweens::MoveLocalX(*_left, _leftOpenPosition, OpeningSeconds).WithEase(engine::Ease::OutBounce);
    engine::Tweens::MoveLocalX(*_right, _rightOpenPosition, OpeningSeconds).WithEase(engine::Ease::OutBounce);
}

}  // namespace rollcall
