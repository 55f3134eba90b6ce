#include "engine/tween/CanvasTweens.h"

#include "engine/canvas/CanvasGroup.h"

namespace engine::Tweens {
namespace {

Tween FadeAny(auto& target, float alpha, float seconds) {
    return Property<float>(
        target, [&target] { return target.alpha(); }, [&target](float value) { target.setAlpha(value); }, alpha,
        seconds);
}

}  // namespace

Tween Fade(CanvasGroup& target, float alpha, float seconds) {
    return FadeAny(target, alpha, seconds);
}

Tween Fade(Graphic& target, float alpha, float seconds) {
    return FadeAny(target, alpha, seconds);
}

Tween MoveAnchored(RectTransform& target, Vec2 to, float seconds) {
    return Property<Vec2>(
        target, [&target] { return target.anchoredPosition(); },
        [&target](Vec2 position) { target.setAnchoredPosition(position); }, to, seconds);
}

}  // namespace engine::Tweens
