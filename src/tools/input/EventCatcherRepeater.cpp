#include "tools/input/EventCatcherRepeater.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/Error.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Tweens.h"

namespace rollcall {

namespace Tweens = engine::Tweens;
using engine::Tween;
using engine::Vec2;

namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float PressSeconds = 0.15f;
constexpr float HoldSeconds = 0.15f;
constexpr float LiftSeconds = 0.25f;
constexpr float PressedScale = 0.9f;

}  // namespace

void EventCatcherRepeater::Describe(engine::Fields& f) {
    f("_defaultFromPosition", _defaultFromPosition).required("_imgCircle", _imgCircle).required("_imgHand", _imgHand);
}

void EventCatcherRepeater::Verify() {
    if (!GetComponent<engine::CanvasGroup>()) throw engine::ContentError("needs a CanvasGroup on its object");
}

void EventCatcherRepeater::Init(engine::Camera* cam) {
    _camera = cam;
    _imgCircle->setAlpha(0);
    _imgCircle->object().SetActive(false);
}

Tween EventCatcherRepeater::Show(bool animate) {
    object().SetActive(true);
    if (animate) return Tweens::Fade(canvasGroup(), 1, FadeSeconds);
    canvasGroup().setAlpha(1);
    return {};
}

Tween EventCatcherRepeater::Hide(bool animate) {
    if (animate) return Tweens::Fade(canvasGroup(), 0, FadeSeconds).OnComplete([this] { object().SetActive(false); });
    canvasGroup().setAlpha(0);
    object().SetActive(false);
    return {};
}

Tween EventCatcherRepeater::MoveTo(Vec2 from, Vec2 to, float duration) {
    rectTransform().setAnchoredPosition(from);
    return Tweens::MoveAnchored(rectTransform(), to, duration);
}

Tween EventCatcherRepeater::MoveToFromDefault(Vec2 to, float duration) {
    return MoveTo(_defaultFromPosition, to, duration);
}

Tween EventCatcherRepeater::MoveToDefault(float duration) {
    return MoveTo(rectTransform().anchoredPosition(), _defaultFromPosition, duration);
}

engine::Sequence EventCatcherRepeater::Touch(std::function<void()> onTouch) {
    _imgCircle->object().SetActive(true);
    return engine::Sequence::Create()
        .LinkTo(this)
        .Append(Tweens::Scale(_imgHand->transform(), PressedScale, PressSeconds))
        .Join(Tweens::Fade(*_imgCircle, 1, FadeSeconds))
        .AppendInterval(HoldSeconds)
        .Append(Tweens::Scale(_imgHand->transform(), 1, LiftSeconds))
        .Join(Tweens::Fade(*_imgCircle, 0, FadeSeconds))
        .AppendCallback([this, onTouch = std::move(onTouch)] {
            if (onTouch) onTouch();
            _imgCircle->object().SetActive(false);
        });
}

engine::CanvasGroup& EventCatcherRepeater::canvasGroup() const {
    return *GetComponent<engine::CanvasGroup>();
}

engine::RectTransform& EventCatcherRepeater::rectTransform() const {
    return engine::RectTransform::Of(object());
}

}  // namespace rollcall
