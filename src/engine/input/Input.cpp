/*
 * Collects pushed input and shows it as one steady picture per frame. The Push calls append to
 * _pending and keep _pressed and _pressedKeys current up to the newest event. BeginFrame turns
 * _pending into _frame and replays its pointer events into _touches, so queries see nothing pushed
 * since then.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace engine {

using Action = PointerEvent::Action;

Input::Input() {
    Engine::Current().On(Step::InputFrame, [this] { BeginFrame(); });
}

// For a pointer that is not down, only a Down or a mouse hover passes; a stray Up or a finger's
// Move is dropped. A second Down is split: Down, Down is seen as Down, Cancel, Down.
void Input::PushPointer(const PointerEvent& event) {
    const auto pressed = std::ranges::find(_pressed, event.id, &PointerEvent::id);
    if (pressed == _pressed.end()) {
        const bool hovers = event.action == Action::Move && event.id == MousePointerId;
        if (event.action == Action::Down) {
            _pressed.push_back(event);
        } else if (!hovers) {
            return;
        }
    } else if (event.action == Action::Down) {
        // Its release was lost on the way.
        _pending.pointers.push_back({Action::Cancel, pressed->position, event.id});
        *pressed = event;
    } else if (event.action == Action::Move) {
        *pressed = event;
    } else {
        _pressed.erase(pressed);
    }
    _pending.pointers.push_back(event);
}

void Input::PushKey(Key key, bool down) {
    _pressedKeys[static_cast<size_t>(key)] = down;
    // Added even if the state did not change, so a repeated down counts as a new press.
    _pending.keys.push_back({key, down});
}

void Input::PushText(std::string_view text) {
    _pending.text += text;
}

void Input::PushScroll(float notches) {
    _pending.scroll += notches;
}

// PushPointer erases the pointer on each Cancel, which is what ends the first loop.
void Input::PushReleaseAll() {
    while (!_pressed.empty()) PushPointer({Action::Cancel, _pressed.front().position, _pressed.front().id});
    for (size_t key = 0; key < _pressedKeys.size(); ++key) {
        if (_pressedKeys[key]) PushKey(static_cast<Key>(key), false);
    }
}

void Input::BeginFrame() {
    _frame = std::exchange(_pending, {});
    // A key tapped between two frames counts as pressed this frame but not as held.
    _heldKeys = _pressedKeys;
    for (Touch& touch : _touches) {
        touch.delta = {};
        touch.began = false;
    }
    for (const PointerEvent& event : _frame.pointers) Apply(event);
}

void Input::Apply(const PointerEvent& event) {
    _mousePosition = event.position;
    if (event.action == Action::Down) {
        _touches.push_back({.id = event.id, .position = event.position, .began = true});
        return;
    }
    const auto touch = std::ranges::find(_touches, event.id, &Touch::id);
    if (touch == _touches.end()) return;
    if (event.action == Action::Move) {
        // Moves within a frame add up: from x 10 to 14 and then 20 gives 4 + 6 = 10.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    } else {
        _touches.erase(touch);
    }
}

bool Input::WasKeyPressed(Key key) const {
    return std::ranges::any_of(_frame.keys, [key](const KeyEvent& event) { return event.down && event.key == key; });
}

bool Input::TakeKeyPress(Key key) {
    // Removes all of the key's presses this frame, but leaves its releases and held state, so Axis
    // still sees it.
    return std::erase_if(_frame.keys, [key](const KeyEvent& event) { return event.down && event.key == key; }) > 0;
}

bool Input::wasAnythingPressed() const {
    return std::ranges::any_of(_frame.keys, &KeyEvent::down) ||
           std::ranges::count(_frame.pointers, Action::Down, &PointerEvent::action) > 0;
}

float Input::Axis(InputAxis axis) const {
    // Arrow and letter count once together, and opposites cancel: Right with D gives 1, Right with
    // A gives 0.
    const auto held = [this](Key arrow, Key letter) { return IsKeyHeld(arrow) || IsKeyHeld(letter) ? 1.0f : 0.0f; };
    if (axis == InputAxis::Horizontal) return held(Key::Right, Key::D) - held(Key::Left, Key::A);
    return held(Key::Up, Key::W) - held(Key::Down, Key::S);
}

}  // namespace engine
