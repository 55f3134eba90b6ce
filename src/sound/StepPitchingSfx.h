#pragma once

#include <string>

namespace rollcall {

// A sound that comes in quick series: its plays are queued and spaced out, each a step higher than the last.
class StepPitchingSfx {
public:
    StepPitchingSfx() = default;
    explicit StepPitchingSfx(std::string event) : audioEvent(std::move(event)) {}

    // What does not fit in the queue is dropped.
    void Play(int amount = 1);
    // Once a frame.
    void Update();

    std::string audioEvent;
    float pitchStep = 0.01f;
    float pitchMax = 6;
    float minPlayDistance = 0.05f;  // seconds of game time, like resetTime
    float resetTime = 0.2f;         // the pause after which the pitch falls back; 0 or less for never
    int maxAmount = 3;

private:
    int _playAmount = 0;
    float _lastTimePlayed = 0;
    int _pitchIndex = 0;
};

}  // namespace rollcall
