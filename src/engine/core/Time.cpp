/*
 * Turns frame lengths into scaled and unscaled time and divides the scaled time into fixed physics
 * steps. BeginFrame advances time, TakeStep lets stepTime catch up one step per call, and
 * DropLateSteps writes off a backlog. The Time functions work on one shared Clock, whose inStep
 * flag switches time and deltaTime to the step's values.
 */
#include "engine/core/Time.h"

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/internal/Clock.h"

namespace engine {
namespace {

// After a hitch the game goes on from where it was instead of leaping ahead.
constexpr float LongestFrame = 0.1f;
constexpr float Smoothing = 0.2f;
// Frame and step lengths are floats; without this a frame exactly one step long would sometimes run none.
constexpr double StepTolerance = 1e-6;

Clock& TheClock() {
    return Service<Clock>();
}

}  // namespace

void Clock::BeginFrame(float seconds) {
    // A negative length counts as 0, and a frame of 0.25 seconds as 0.1, in unscaled time too.
    unscaledDelta = Math::Clamp(seconds, 0.0f, LongestFrame);
    delta = paused ? 0 : unscaledDelta * scale;
    // The first frame is taken as it is, otherwise the average would have to climb from 0.
    smoothDelta = frames == 0 ? delta : Math::Lerp(smoothDelta, delta, Smoothing);
    unscaledTime += unscaledDelta;
    time += delta;
    ++frames;
}

bool Clock::TakeStep() {
    // With steps of 0.02 a first frame of 0.05 yields two steps and carries 0.01 over. A step
    // length of 0 would stay due for ever, and a paused frame claims nothing.
    if (stepLength <= 0 || delta <= 0 || time - stepTime + StepTolerance < stepLength) return false;
    stepTime += stepLength;
    return true;
}

// Leaves at most one step owing, and never moves stepTime back.
void Clock::DropLateSteps() {
    stepTime = std::max(stepTime, time - stepLength);
}

namespace Time {

float time() {
    const Clock& clock = TheClock();
    return static_cast<float>(clock.inStep ? clock.stepTime : clock.time);
}

float deltaTime() {
    const Clock& clock = TheClock();
    return clock.inStep ? clock.stepLength : clock.delta;
}

float smoothDeltaTime() {
    return TheClock().smoothDelta;
}

float unscaledTime() {
    return static_cast<float>(TheClock().unscaledTime);
}

float unscaledDeltaTime() {
    return TheClock().unscaledDelta;
}

std::int64_t frameCount() {
    return TheClock().frames;
}

float timeScale() {
    return paused() ? 0 : TheClock().scale;
}

void setTimeScale(float scale) {
    TheClock().scale = std::max(scale, 0.0f);
}

bool paused() {
    return TheClock().paused;
}

void setPaused(bool paused) {
    TheClock().paused = paused;
}

float fixedDeltaTime() {
    return TheClock().stepLength;
}

void setFixedDeltaTime(float seconds) {
    TheClock().stepLength = std::max(seconds, 0.0f);
}

bool inPhysicsStep() {
    return TheClock().inStep;
}

float stepFraction() {
    return std::min(stepLag(), 1.0f);
}

float stepLag() {
    const Clock& clock = TheClock();
    if (clock.stepLength <= 0) return 1;
    // The tolerance in TakeStep can put stepTime slightly ahead of time, which must not read as
    // negative.
    return std::max(static_cast<float>((clock.time - clock.stepTime) / clock.stepLength), 0.0f);
}

}  // namespace Time
}  // namespace engine
