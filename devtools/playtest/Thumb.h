#pragma once

#include "engine/core/Math.h"

namespace playtest {

// A bot's only way of acting. Places are shares of the screen, from the bottom left.
class Thumb {
public:
    bool isDown() const { return _down; }
    engine::Vec2 position() const { return _position; }

    void Press(engine::Vec2 position);
    void MoveTo(engine::Vec2 position);
    void Lift();
    // Drags at that velocity, but no faster than a thumb can; at the edge of its reach it lifts, to start afresh.
    void Drag(engine::Vec2 velocity, float seconds);

    // Bare track on every screen: no button lies here.
    static constexpr engine::Vec2 Rest{0.5f, 0.5f};

private:
    bool _down = false;
    engine::Vec2 _position;
};

}  // namespace playtest
