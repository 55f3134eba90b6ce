#pragma once

#include "engine/tween/Sequence.h"

namespace rollcall {

// A part of a window that brings itself in as one stretch of the window's sequence.
class IHaveAppearAnimation {
public:
    virtual ~IHaveAppearAnimation() = default;
    // Adds to the sequence, or to a new one if none is given.
    virtual engine::Sequence AppearAnimation(engine::Sequence sequence = {}) = 0;
};

// The same for taking itself away.
class IHaveDisappearAnimation {
public:
    virtual ~IHaveDisappearAnimation() = default;
    virtual engine::Sequence DisappearAnimation(engine::Sequence sequence = {}) = 0;
};

}  // namespace rollcall
