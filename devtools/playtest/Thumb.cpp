/*
 * Turns a finger's moves, given in fractions of the screen, into pointer events scaled to its
 * size, with a lift between any two presses.
 */
#include "playtest/Thumb.h"

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace playtest {
namespace {

using Action = engine::PointerEvent::Action;
using engine::Vec2;

constexpr float ScreensPerSecond = 1.5f;
constexpr float Margin = 0.03f;

void Push(Action action, Vec2 position) {
    engine::Service<engine::Input>().PushPointer({action, position * Vec2(engine::Screen::size()), 0});
}

}  // namespace

void Thumb::Press(Vec2 position) {
    Lift();
    _down = true;
    Push(Action::Down, _position = position);
}

void Thumb::MoveTo(Vec2 position) {
    if (_down && position != _position) Push(Action::Move, _position = position);
}

void Thumb::Lift() {
    if (_down) Push(Action::Up, _position);
    _down = false;
}

void Thumb::Drag(Vec2 velocity, float seconds) {
    if (!_down) return Press(Rest);
    // At 60 frames a second, one call moves at most 1.5 / 60 = 0.025 of the screen.
    const Vec2 next = _position + Vec2(engine::Math::ClampMagnitude({velocity, 0}, 0, ScreensPerSecond)) * seconds;
    // A move past the margin is dropped and the finger lifted; the next call presses at Rest
    // again, so a long drag becomes several strokes.
    if (next != glm::clamp(next, Margin, 1 - Margin)) return Lift();
    MoveTo(next);
}

}  // namespace playtest
