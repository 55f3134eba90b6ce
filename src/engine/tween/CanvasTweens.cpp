/*
 * Each function pairs a getter with a setter of one canvas property and hands them to Property,
 * which builds the tween and starts it playing. The lambdas hold the target by reference; the
 * tween is tied to that same component, passed as Property's first argument. No start value is
 * given, so the getter supplies it.
 */
#include "engine/tween/CanvasTweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"

namespace engine::Tweens {
namespace {

// A template over the target type, as both Fade overloads call the same alpha accessors on
// different classes.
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

Tween Tint(Graphic& target, Color to, float seconds) {
    return Property<Color>(
        target, [&target] { return target.color(); }, [&target](Color color) { target.setColor(color); }, to, seconds);
}

Tween Fill(Image& target, float amount, float seconds) {
    return Property<float>(
        target, [&target] { return target.fillAmount(); }, [&target](float value) { target.setFillAmount(value); },
        amount, seconds);
}

Tween MoveAnchored(RectTransform& target, Vec2 to, float seconds) {
    return Property<Vec2>(
        target, [&target] { return target.anchoredPosition(); },
        [&target](Vec2 position) { target.setAnchoredPosition(position); }, to, seconds);
}

Tween Resize(RectTransform& target, Vec2 to, float seconds) {
    return Property<Vec2>(
        target, [&target] { return target.size(); }, [&target](Vec2 size) { target.setSize(size); }, to, seconds);
}

}  // namespace engine::Tweens
