/*
 * Builds shakes as chains of tweens around the value read at the time of the call. Each public
 * function reads that value and gives Shake a function that makes a tween to an offset from it,
 * while Shake sets the order and length of the swings.
 */
#include "tools/scene/TransformAnimationExtension.h"

#include "engine/tween/Tweens.h"

namespace rollcall::TransformAnimationExtension {

using engine::Sequence;
using engine::Transform;
using engine::TweenId;

namespace {

// `swingTo` makes the tween to an offset from the starting value.
Sequence Shake(Transform& transform, float offset, float stepDuration, float steps, Sequence sequence, TweenId id,
               const std::function<engine::Tween(float offset, float seconds)>& swingTo) {
    // Only a sequence made here is linked to the transform; a given active one is left as it is.
    if (!sequence.active()) sequence = Sequence::Create().LinkTo(transform);
    const auto append = [&](float to, float share) { sequence.Append(swingTo(to, share * stepDuration).WithId(id)); };

    append(-offset, 0.25f);
    // With steps 3 and stepDuration 0.2 there are two pairs, so the whole takes 0.05 + 2 * 0.2 +
    // 0.05 = 0.5. With steps of 1 or less there is no pair, just one swing out and back.
    for (int pair = 0; static_cast<float>(pair) < steps - 1; ++pair) {
        append(offset, 0.5f);
        append(-offset, 0.5f);
    }
    append(0, 0.25f);
    return sequence;
}

}  // namespace

Sequence DOShakeLocalRotationZ(Transform& transform, float offset, float stepDuration, float steps, Sequence sequence,
                               TweenId id) {
    const engine::Vec3 start = transform.localEulerAngles();
    // Capturing by reference works because Shake makes its tweens before it returns.
    return Shake(transform, offset, stepDuration, steps, std::move(sequence), id, [&](float by, float seconds) {
        return engine::Tweens::RotateLocal(transform, start + engine::Vec3(0, 0, by), seconds);
    });
}

Sequence DOShakeLocalPositionX(Transform& transform, float offset, float stepDuration, float steps, Sequence sequence,
                               TweenId id) {
    const float start = transform.localPosition().x;
    return Shake(transform, offset, stepDuration, steps, std::move(sequence), id,
                 [&](float by, float seconds) { return engine::Tweens::MoveLocalX(transform, start + by, seconds); });
}

}  // namespace rollcall::TransformAnimationExtension
