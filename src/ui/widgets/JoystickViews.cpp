/*
 * Places the joystick's pointer at the direction times the radius from the settings, and glides
 * the fixed joystick's pointer back to the middle on release.
 */
#include "ui/widgets/JoystickViews.h"

#include "engine/assets/Fields.h"
#include "engine/tween/CanvasTweens.h"
#include "framework/controls/Joystick.h"

namespace rollcall {

void JoystickView::Describe(engine::Fields& f) {
    f.required("_pointer", _pointer);
}

void JoystickView::UpdateJoystickDirection(engine::Vec2 direction) {
    // A direction of (0.5, 0) with a radius of 100 puts the pointer at (50, 0).
    _pointer->setAnchoredPosition(direction * JoystickSettings::def()->radius);
}

void FixedJoystickView::Describe(engine::Fields& f) {
    f.required("_pointer", _pointer).required("_bounds", _bounds)("_id", _id);
}

void FixedJoystickView::UpdateJoystickDirection(engine::Vec2 direction) {
    // A glide left from the last release would go on pulling the pointer to the middle against the
    // finger.
    _return.Kill();
    _pointer->setAnchoredPosition(direction * JoystickSettings::def()->radius);
}

void FixedJoystickView::JoystickStopUsing() {
    _return = engine::Tweens::MoveAnchored(*_pointer, {0, 0}, 0.3f);
}

}  // namespace rollcall
