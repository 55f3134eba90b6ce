/*
 * Makes an on-screen hand mirror the pointer: handlers on the event catcher record the drag and
 * start the press and release tweens, while OnFrame eases the object towards the recorded offset
 * from its starting place.
 */
#include "meta/hints/TouchInputRepeater.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Tweens.h"
#include "tools/input/EventCatcher.h"

namespace rollcall {

namespace {
constexpr float LiftedScale = 1.2f;
constexpr float MaxVerticalPixels = 20;
constexpr float FollowRate = 5;
}  // namespace

void TouchInputRepeater::Describe(engine::Fields& f) {
    f.required("_hand", _hand).required("_circles", _circles);
}

void TouchInputRepeater::Inject(engine::Injector& in) {
    CoreView::Inject(in);
    in(eventCatcher);
}

void TouchInputRepeater::Construct() {
    _start = engine::Vec2(transform().position());
    _hand->setLocalScale(engine::Vec3(LiftedScale));
    _circles->setAlpha(0);
    eventCatcher->onDown.On(this, &TouchInputRepeater::OnDown);
    eventCatcher->onUp.On(this, &TouchInputRepeater::OnUp);
    eventCatcher->onDrag.On([this](const engine::PointerEventData& pointer) {
        // Points against the drag, and OnFrame subtracts it again. A drag from (100, 100) to (160,
        // 150) gives (-60, -50), clamped to (-60, -20), so the hand heads for _start + (60, 20).
        _delta = pointer.pressPosition - pointer.position;
        _delta.y = engine::Math::Clamp(_delta.y, -MaxVerticalPixels, MaxVerticalPixels);
    });
}

void TouchInputRepeater::OnFrame() {
    const engine::Vec2 at(transform().position());
    // Covers a share of the remaining way each frame: at 60 frames a second, 5/60 or about 8
    // percent.
    transform().setPosition({engine::Math::Lerp(at, _start - _delta, engine::Time::deltaTime() * FollowRate), 0});
}

void TouchInputRepeater::OnDown() {
    KillTweens();
    transform().setPosition({_start, 0});
    engine::Tweens::Scale(*_hand, 1, 0.25f);
    engine::Tweens::Fade(*_circles, 1, 0.15f).WithDelay(0.1f);
}

void TouchInputRepeater::OnUp() {
    KillTweens();
    engine::Tweens::Scale(*_hand, LiftedScale, 0.25f);
    engine::Tweens::Fade(*_circles, 0, 0.15f);
}

// Press and release drive the same scale and alpha, so the older tweens must stop first, including
// a fade-in still waiting out its 0.1 second delay.
void TouchInputRepeater::KillTweens() {
    engine::Tweens::Kill(_hand);
    engine::Tweens::Kill(_circles);
}

}  // namespace rollcall
