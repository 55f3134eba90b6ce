/*
 * Draws gem counters, flies single icons to them and registers the areas where bunches of icons
 * fly. Counters and areas sign up with their presenters in Construct, which relies on the
 * presenter that Inject has filled in. A flying icon holds no link to a counter: it is handed one
 * for each flight and reports its arrival through a callback.
 */
#include "framework/currency/SoftCurrencyViews.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/base/CoreView.h"
#include "framework/currency/FlyingBunchIconsAnimation.h"
#include "framework/currency/SoftCurrencyPresenter.h"
#include "framework/popups/WorldSpaceToCanvasSpace.h"
#include "framework/windows/UIWindow.h"
#include "tools/scene/SceneObjectExtensions.h"
#include "tools/text/TextFormatter.h"

namespace rollcall {

void SoftCurrencyDisplay::Describe(engine::Fields& f) {
    f("_type", _type).required("_imgIcon", _imgIcon).required("_txtAmount", _txtAmount);
}

void SoftCurrencyDisplay::Inject(engine::Injector& in) {
    CoreView::Inject(in);
    in(presenter);
}

void SoftCurrencyDisplay::Construct() {
    presenter->AddDisplay(this);
}

void SoftCurrencyDisplay::SetAmount(int value) {
    _currAmount = value;
    _txtAmount->setText(TextFormatter::ToIdleFormat(value, 2, 1));
}

// The text changes on each new value, but the swelling is throttled: gains within 0.1 s of the
// last bump change the number only.
void SoftCurrencyDisplay::SetAmount(int value, bool animate) {
    if (value == _currAmount) return;
    SetAmount(value);
    constexpr float SecondsBetweenBumps = 0.1f, Bump = 0.1f;
    if (!animate || engine::Time::unscaledTime() - _lastTimeScaleAdd <= SecondsBetweenBumps) return;
    _scale += Bump;
    _lastTimeScaleAdd = engine::Time::unscaledTime();
}

// Runs on unscaled time, so slow motion does not stretch the swelling. A bump of 0.1 shrinks away
// in 0.2 s. With a bump every 0.1 s the counter gains 0.1 and loses 0.05 each time, until the
// clamp holds it at 1.25.
void SoftCurrencyDisplay::OnFrame() {
    constexpr float ShrinkPerSecond = 0.5f, Largest = 1.25f;
    _scale = engine::Math::Clamp(_scale - ShrinkPerSecond * engine::Time::unscaledDeltaTime(), 1.0f, Largest);
    transform().setLocalScale(engine::Vec3(_scale));
}

void SoftCurrencyDisplay::Hide() {
    // The object is switched off only once the fade is over; doing it at once would cut the fade
    // short.
    engine::Tweens::Fade(*ComponentExtensions::GetOrAddComponent<engine::CanvasGroup>(*this), 0, 0.1f)
        .OnComplete([this] { object().SetActive(false); });
}

void SoftCurrencyFlyIconView::Verify() {
    if (!GetComponent<WorldSpaceToCanvasSpace>())
        throw engine::ContentError("it needs a WorldSpaceToCanvasSpace on the same object");
}

// The target's position and width are read once at take-off, so the icon does not follow a counter
// that moves during the flight.
void SoftCurrencyFlyIconView::Fly(const SoftCurrencyDisplay& display, engine::Vec3 worldPosition,
                                  std::function<void()> onComplete) {
    constexpr float StartSize = 80, Seconds = 0.5f;
    engine::RectTransform& rect = engine::RectTransform::Of(object());
    const engine::RectTransform& target = engine::RectTransform::Of(display.imgIcon()->object());
    rect.setSize(engine::Vec2(StartSize));
    // Must come before the move starts, as this puts the icon over the gem. Verify has made sure
    // that the component is there.
    GetComponent<WorldSpaceToCanvasSpace>()->setWorldPosition(worldPosition);
    engine::Tweens::Resize(rect, engine::Vec2(target.width()), Seconds).WithEase(engine::Ease::InQuad);
    // Same duration and ease as the resize, so the icon reaches the counter's size just as it
    // lands.
    engine::Tweens::Move(transform(), target.transform().position(), Seconds)
        .WithEase(engine::Ease::InQuad)
        .OnComplete(std::move(onComplete));
}

void FlyingBunchIconsAnimationArea::Describe(engine::Fields& f) {
    f.required("_id", _id)
        .required("_itemTemplate", _itemTemplate)("_radiusMinMax", _radiusMinMax)("_durationMinMax", _durationMinMax);
}

void FlyingBunchIconsAnimationArea::Inject(engine::Injector& in) {
    CoreUIView::Inject(in);
    in(presenter);
}

void FlyingBunchIconsAnimationArea::Construct() {
    presenter->AddArea(this);
}

void FlyingBunchIconsAnimationArea::OnDestroy() {
    CoreUIView::OnDestroy();
    // An area destroyed before it was injected has no presenter to leave.
    if (presenter) presenter->RemoveArea(this);
}

}  // namespace rollcall
