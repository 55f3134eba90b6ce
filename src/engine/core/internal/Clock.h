#pragma once

#include <cstdint>

namespace engine {

// The state behind Time; only the engine's frame moves it.
struct Clock {
    double time = 0;
    double unscaledTime = 0;
    double stepTime = 0;  // scaled time that the physics steps have covered
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    float scale = 1;
    float stepLength = 0.02f;
    std::int64_t frames = 0;
    bool paused = false;
    bool inStep = false;

    void BeginFrame(float seconds);
    // Claims the next physics step if one is due.
    bool TakeStep();
    // Forgets the steps that a slow frame had no time for.
    void DropLateSteps();
};

}  // namespace engine
