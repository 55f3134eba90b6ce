/*
 * Two on-screen joysticks that turn the callbacks of their agent interfaces into movement of a
 * pointer graphic. The floating one is shown, positioned and hidden with each use. The fixed one
 * stays where it is, and offers an id and a hit test by which it can be picked out.
 */
#pragma once

#include <string>

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"
#include "framework/controls/JoystickAgents.h"
#include "framework/windows/UIWindow.h"

namespace rollcall {

// A joystick that appears under the finger.
class JoystickView : public CoreUIView, public IJoystickScreenAgent {
public:
    void Describe(engine::Fields& f) override;

    void JoystickStartUsing() override { Show(); }
    void JoystickStopUsing() override { Hide(); }
    // Moves the whole view, while UpdateJoystickDirection moves only the pointer within it.
    void UpdateJoystickPosition(engine::Vec2 position) override { transform().setPosition({position, 0}); }
    void UpdateJoystickDirection(engine::Vec2 direction) override;

private:
    engine::RectTransform* _pointer = nullptr;
};

// A joystick that keeps its place, and is taken hold of inside `_bounds`.
class FixedJoystickView : public CoreUIView, public IFixedJoystickScreenAgent {
public:
    void Describe(engine::Fields& f) override;

    const std::string& id() const override { return _id; }
    bool IsPointerInside(engine::Vec2 position) const override { return _bounds->ContainsScreenPoint(position); }
    // Nothing to show, as this joystick is not hidden between uses. A glide still running from the
    // last release goes on until the first direction update.
    void JoystickStartUsing() override {}
    void JoystickStopUsing() override;
    void UpdateJoystickDirection(engine::Vec2 direction) override;

private:
    engine::RectTransform* _pointer = nullptr;
    engine::RectTransform* _bounds = nullptr;
    std::string _id;
    // The glide back to the middle, kept so that the next direction update can kill it.
    engine::Tween _return;
};

}  // namespace rollcall
