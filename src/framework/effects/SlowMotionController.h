#pragma once

#include "framework/base/Controllers.h"

namespace rollcall {

// Slows game time, and with it the physics step, so that there are still 50 steps in a real second.
// Its changes run on real time and outlast the scene. Values are clamped to 0..1.
class SlowMotionController : public CoreController {
public:
    void ScaleTo(float value);
    // Takes the place of a running change and of a pending return.
    void ScaleTo(float value, float duration);
    void ScaleTo(float value, float duration, float returnToNormalDelay);

private:
    float _scale = 1;  // the clock itself reads 0 while the game is paused
};

}  // namespace rollcall
