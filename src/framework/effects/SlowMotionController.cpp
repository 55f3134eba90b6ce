/*
 * Sets the speed of game time, at once or as a linear change, optionally with a return to normal.
 * Changes and returns carry this controller as their tween id, so that a new timed change can
 * cancel both.
 */
#include "framework/effects/SlowMotionController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/streams/Scope.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace rollcall {

// Leaves running tweens alone, because the timed change calls this for each of its values.
void SlowMotionController::ScaleTo(float value) {
    constexpr float NormalStep = 0.02f;
    _scale = engine::Math::Clamp01(value);
    engine::Time::setTimeScale(_scale);
    // At a scale of 0.5 the step is 0.01.
    engine::Time::setFixedDeltaTime(_scale * NormalStep);
}

void SlowMotionController::ScaleTo(float value, float duration) {
    engine::Tweens::Kill(this);
    const float from = engine::Time::paused() ? _scale : engine::Time::timeScale();
    engine::Tweens::Value(from, engine::Math::Clamp01(value), duration, [this](float now) { ScaleTo(now); })
        .WithEase(engine::Ease::Linear)
        .IgnoreTimeScale()
        .WithId(this)
        .LinkTo(engine::Scope::App());
}

void SlowMotionController::ScaleTo(float value, float duration, float returnToNormalDelay) {
    // Has to come first: it kills everything under this id, which would include the return
    // scheduled below.
    ScaleTo(value, duration);
    engine::Tweens::DelayedCall(duration + returnToNormalDelay, [this, duration] { ScaleTo(1, duration); })
        .WithId(this)
        .LinkTo(engine::Scope::App());
}

}  // namespace rollcall
