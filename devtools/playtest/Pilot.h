#pragma once

#include "playtest/Outlook.h"
#include "playtest/Thumb.h"

namespace playtest {

// Steers along the line that is worth most; a reckless one counts everything the other way round.
class Pilot {
public:
    explicit Pilot(bool reckless) : _reckless(reckless) {}

    void Steer(rollcall::PlayerView& player, Thumb& thumb, float seconds);

private:
    engine::Vec2 Plan(rollcall::PlayerView& player) const;

    bool _reckless;
    Outlook _outlook;
    engine::Vec2 _aim;
    float _untilNextLook = 0;
};

}  // namespace playtest
