/*
 * Builds the small tweens and texts that the reward screens share. The functions keep no state of
 * their own: a running effect is found again by its tween id, which is how Burst replaces its own
 * pending timer and StopBeckoning ends what Beckon began.
 */
#include "meta/common/RewardEffects.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/UISfxPlayers.h"
#include "tools/scene/TransformAnimationExtension.h"

namespace rollcall {

void RewardEffects::Play(engine::ParticleSystem& vfx) {
    vfx.object().SetActive(true);
    vfx.Play();
}

void RewardEffects::Burst(engine::ParticleSystem& vfx) {
    Play(vfx);
    // Drops the timer of an earlier burst. With a 2-second lifetime and a second burst after 1.5
    // seconds, the old timer would hide the new particles after half a second.
    engine::Tweens::Kill(&vfx);
    engine::Tweens::DelayedCall(vfx.maxStartLifetime(), [&vfx] { vfx.object().SetActive(false); })
        .WithId(&vfx)
        .LinkTo(vfx);
}

engine::Sequence RewardEffects::Beckon(engine::Transform& transform, float degrees, engine::TweenId id,
                                       engine::Tween::Callback onShake) {
    // The rest comes first in each round, so the first shake starts half a second after the call.
    const auto loop = engine::Sequence::Create().LinkTo(transform).WithId(id).AppendInterval(0.5f);
    if (onShake) loop.AppendCallback(std::move(onShake));
    return TransformAnimationExtension::DOShakeLocalRotationZ(transform, degrees, 0.1f, 10, loop)
        .WithLoops(engine::Tween::Endless);
}

void RewardEffects::StopBeckoning(engine::Transform& transform, engine::TweenId id) {
    engine::Tweens::Kill(id);
    // The kill can land in the middle of a swing, which would leave the transform tilted.
    transform.setLocalEulerAngles({});
}

std::string RewardEffects::PercentText(float share, std::string_view word) {
    const int percent = engine::Math::RoundToInt(share * 100);
    return word.empty() ? fmt::format("{}%", percent) : fmt::format("{} {}%", word, percent);
}

engine::Tween RewardEffects::CountUp(float from, float to, ICountingSfxPlayer* sound, std::function<void(float)> show) {
    // A full box takes 1.5 seconds. A step from 0.25 to 0.5 would take 0.375 and is held at the
    // half-second minimum.
    const float seconds = std::max((to - from) * 1.5f, 0.5f);
    auto tween = engine::Tweens::Value(from, to, seconds, std::move(show)).WithEase(engine::Ease::Linear);
    // Stopping on kill also silences a count that is cut short.
    if (sound) tween.OnStart([sound] { sound->PlayCounting(); }).OnKill([sound] { sound->StopCounting(); });
    return tween;
}

}  // namespace rollcall
