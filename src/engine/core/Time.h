#pragma once

#include <cstdint>

// The engine's clock, in seconds. It moves only when the engine is stepped.
namespace engine::Time {

// Scaled. Within a physics step deltaTime is that step's length.
float time();
float deltaTime();
float smoothDeltaTime();

float unscaledTime();
float unscaledDeltaTime();
std::int64_t frameCount();

float timeScale();
void setTimeScale(float scale);

// Stops scaled time whatever the time scale is, or is set to meanwhile; timeScale() then reads 0.
bool paused();
void setPaused(bool paused);

// The length of a physics step in scaled time; 0 means no steps.
float fixedDeltaTime();
void setFixedDeltaTime(float seconds);
bool inPhysicsStep();
// How far the frame has got from the last physics step towards the next, from 0 to 1.
float stepFraction();
// The same without the upper bound: within a step, how many steps' time the frame lies ahead of it.
float stepLag();

}  // namespace engine::Time
