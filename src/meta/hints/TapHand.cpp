/*
 * Drives a pointing hand through tweens that fade it, slide it between anchored positions and make
 * it tap. Show and Hide act on the CanvasGroup of the whole object, while Touch animates the hand
 * and circle images inside it, so a tap can run while the hand moves.
 */
#include "meta/hints/TapHand.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace rollcall {

namespace {
constexpr float FadeSeconds = 0.15f;
}

void TapHand::Describe(engine::Fields& f) {
    f("_defaultFromPosition", _defaultFromPosition).required("_imgCircle", _imgCircle).required("_imgHand", _imgHand);
}

void TapHand::OnStart() {
    _imgCircle->setAlpha(0);
    _imgCircle->object().SetActive(false);
}

engine::Tween TapHand::Show(bool animate) {
    object().SetActive(true);
    auto& group = *GetComponent<engine::CanvasGroup>();
    if (animate) return engine::Tweens::Fade(group, 1, FadeSeconds);
    group.setAlpha(1);
    return {};
}

engine::Tween TapHand::Hide(bool animate) {
    auto& group = *GetComponent<engine::CanvasGroup>();
    // The object goes off only after the fade, or the hand would vanish at once.
    if (animate) return engine::Tweens::Fade(group, 0, FadeSeconds).OnComplete([this] { object().SetActive(false); });
    group.setAlpha(0);
    object().SetActive(false);
    return {};
}

engine::Tween TapHand::MoveTo(engine::Vec2 from, engine::Vec2 to, float duration) {
    return engine::Tweens::MoveAnchored(engine::RectTransform::Of(object()), to, duration).From(from);
}

engine::Tween TapHand::MoveToDefault(float duration) {
    return engine::Tweens::MoveAnchored(engine::RectTransform::Of(object()), _defaultFromPosition, duration);
}

engine::Tween TapHand::Touch() {
    _imgCircle->object().SetActive(true);
    // One tap lasts 0.55 seconds: 0.15 to press while the circle appears, 0.15 held, and 0.25 to
    // lift while the circle fades. It ends at scale 1 and alpha 0, ready for the next press.
    return engine::Sequence::Create()
        .LinkTo(this)
        .IgnoreTimeScale()
        .Append(engine::Tweens::Scale(_imgHand->transform(), 0.9f, 0.15f))
        .Join(engine::Tweens::Fade(*_imgCircle, 1, FadeSeconds))
        .AppendInterval(0.15f)
        .Append(engine::Tweens::Scale(_imgHand->transform(), 1, 0.25f))
        .Join(engine::Tweens::Fade(*_imgCircle, 0, FadeSeconds))
        .WithLoops(engine::Tween::Endless);
}

}  // namespace rollcall
