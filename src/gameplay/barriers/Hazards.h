#pragma once

#include "engine/scene/Component.h"
#include "framework/levels/LevelItem.h"

namespace rollcall {

// Takes one character from the first vehicle that touches it.
class Trap : public LevelItem {
public:
    bool used = false;
};

// On a trigger: whoever enters it loses everyone.
class DeadZone : public engine::Component {};

}  // namespace rollcall
