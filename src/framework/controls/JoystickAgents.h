#pragma once

#include <string>

#include "engine/core/Math.h"

namespace rollcall {

// Something that shows the joystick, or is steered by it.
class IJoystickAgent {
public:
    virtual ~IJoystickAgent() = default;
    virtual void JoystickStartUsing() = 0;
    virtual void JoystickStopUsing() = 0;
};

class IJoystickScreenAgent : public virtual IJoystickAgent {
public:
    virtual void UpdateJoystickPosition(engine::Vec2 position) = 0;
    virtual void UpdateJoystickDirection(engine::Vec2 direction) = 0;
};

class IJoystickWorldAgent : public virtual IJoystickAgent {
public:
    virtual void UpdateJoystickDirection(engine::Vec3 direction) = 0;
};

// A joystick with a place of its own on the screen; it steers the world agents that share its id.
class IFixedJoystickScreenAgent : public virtual IJoystickAgent {
public:
    virtual const std::string& id() const = 0;
    virtual bool IsPointerInside(engine::Vec2 position) const = 0;
    virtual void UpdateJoystickDirection(engine::Vec2 direction) = 0;
};

class IFixedJoystickWorldAgent : public virtual IJoystickAgent {
public:
    virtual const std::string& id() const = 0;
    virtual void UpdateJoystickDirection(engine::Vec3 direction) = 0;
};

}  // namespace rollcall
