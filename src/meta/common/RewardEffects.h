#pragma once

#include <string>
#include <string_view>

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"

namespace rollcall {

class ICountingSfxPlayer;

// The flourishes that the store, the upgrades, the gift and the unlocked vehicle share.
namespace RewardEffects {

// Activates the effect and plays it from its start.
void Play(engine::ParticleSystem& vfx);
// The same, and deactivates it once its particles have run out.
void Burst(engine::ParticleSystem& vfx);

// Shakes about Z, rests, and shakes again until `id` is killed. `onShake` runs as each shake begins.
engine::Sequence Beckon(engine::Transform& transform, float degrees, engine::TweenId id,
                        engine::Tween::Callback onShake = {});
void StopBeckoning(engine::Transform& transform, engine::TweenId id);

// "40%" for 0.4, after the word when there is one: "新车进度 40%".
std::string PercentText(float share, std::string_view word = {});
// Counts a share up at an even pace, to the counting sound if there is one. Link it to what `show` touches.
engine::Tween CountUp(float from, float to, ICountingSfxPlayer* sound, std::function<void(float)> show);

}  // namespace RewardEffects

}  // namespace rollcall
