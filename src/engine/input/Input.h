#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The keys that anything listens to; every other key is `Other`. `Back` is Esc on a desktop.
enum class Key { Back, Enter, Backspace, Delete, Tab, Home, End, Left, Right, Up, Down, A, D, S, W, Other };

enum class InputAxis { Horizontal, Vertical };

// The mouse is a finger like any other while its left button is held. Real fingers count up from 0.
inline constexpr int MousePointerId = -1;

// One thing a pointer did. Positions are screen pixels from the bottom left.
struct PointerEvent {
    // `Cancel` is a release that must not count as a click: the window lost the pointer.
    enum class Action { Down, Move, Up, Cancel };

    Action action = Action::Move;
    Vec2 position{};
    int id = MousePointerId;
};

struct KeyEvent {
    Key key = Key::Other;
    bool down = false;
};

// A pressed pointer, as of this frame.
struct Touch {
    int id = MousePointerId;
    Vec2 position{};
    Vec2 delta{};
    bool began = false;
};

// The service that says what the player did, one frame at a time. The window, bots and tests all feed it through the
// Push calls; what they push is seen from the start of the next frame.
class Input {
public:
    Input();

    void PushPointer(const PointerEvent& event);
    void PushKey(Key key, bool down);
    // Typed text, in UTF-8.
    void PushText(std::string_view text);
    // Wheel notches; away from the player is positive.
    void PushScroll(float notches);
    // Cancels every pointer and lets go of every key.
    void PushReleaseAll();

    // This frame's events in order. A pointer's Down is always followed by exactly one Up or Cancel, and only the
    // mouse moves without being down.
    std::span<const PointerEvent> pointerEvents() const { return _frame.pointers; }
    // The pointers that are down, in the order they were pressed.
    std::span<const Touch> touches() const { return _touches; }
    int touchCount() const { return static_cast<int>(_touches.size()); }
    // Where a pointer was last seen, pressed or not.
    Vec2 mousePosition() const { return _mousePosition; }
    float scroll() const { return _frame.scroll; }

    const std::string& text() const { return _frame.text; }
    bool IsKeyHeld(Key key) const { return _heldKeys[static_cast<size_t>(key)]; }
    // Whether the key went down this frame.
    bool WasKeyPressed(Key key) const;
    // The same, but the press is then gone for whoever asks after: a layer over the game answers a key before it.
    bool TakeKeyPress(Key key);
    // Whether any key or pointer went down this frame.
    bool wasAnythingPressed() const;
    // -1, 0 or 1, from the arrow keys and W, A, S, D.
    float Axis(InputAxis axis) const;

private:
    struct Events {
        std::vector<PointerEvent> pointers;
        std::vector<KeyEvent> keys;
        std::string text;
        float scroll = 0;
    };
    using KeySet = std::bitset<static_cast<size_t>(Key::Other) + 1>;

    void BeginFrame();
    void Apply(const PointerEvent& event);

    Events _pending;
    Events _frame;
    // The last event of each pointer that is down, counting the pending events.
    std::vector<PointerEvent> _pressed;
    KeySet _pressedKeys;

    std::vector<Touch> _touches;
    KeySet _heldKeys;
    Vec2 _mousePosition{};
};

}  // namespace engine
