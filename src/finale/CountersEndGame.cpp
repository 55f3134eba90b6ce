/*
 * Runs an end game in which gates add to or take from a running multiplier until the last
 * character is lost. Each row deals values to its gates and, once one of them is touched, disarms
 * the whole row. The controller hears the same signal, updates the total and punches the text on
 * the screen. When the characters are gone it halts the vehicle, brings the total to the centre
 * and hands it to the currency controller.
 */
#include "finale/CountersEndGame.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/inject/Injector.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Tweens.h"
#include "finale/EndGame.h"
#include "finale/EndGameMultiplier.h"
#include "framework/controls/SlideControl.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/themes/ColorSetters.h"
#include "framework/windows/Containers.h"
#include "gameplay/GCSgnl.h"
#include "signals/SignalHub.h"
#include "tools/collections/ArrayExtensions.h"

namespace rollcall {

void MultiplierText::Describe(engine::Fields& f) {
    f.required("_multiplier", _multiplier).required("_txtMultiplier", _txtMultiplier);
}

// SetX uses the colour setter unchecked, so a missing one has to surface here.
void CounterMultiplier::Verify() {
    EndGameMultiplier::Verify();
    if (!colorSetter()) throw engine::ContentError("it needs a ColorSetterController on the same object");
}

ColorSetterController* CounterMultiplier::colorSetter() const {
    return GetComponent<ColorSetterController>();
}

void CounterMultiplier::SetX(float value) {
    // The base SetX builds the label from the prefix, so the prefix must be set first. Zero and
    // below leave the prefix as it was and take colour 1.
    if (value > 0) _prefix = "+";
    EndGameMultiplier::SetX(value);
    colorSetter()->SetColor(value > 0 ? 0 : 1);
}

void CountersRow::Describe(engine::Fields& f) {
    f("_possibleXes", _possibleXes);
}

std::vector<CounterMultiplier*> CountersRow::counters() const {
    // Inactive gates are included, so they use up draws from the row's list too.
    return GetComponentsInChildren<CounterMultiplier>(engine::Inactive::Include);
}

void CountersRow::Construct(SignalHub* hub) {
    // Drawing from a copy leaves the configured list whole.
    std::vector<float> pool = _possibleXes;
    for (CounterMultiplier* counter : counters()) {
        counter->Construct(hub);
        const float value = ArrayExtensions::Random(pool);
        // Removes a single entry, so a number listed twice can be drawn twice. The check matters
        // once the gates outnumber the values, as erasing at the end of an empty vector is
        // undefined.
        if (!pool.empty()) pool.erase(std::ranges::find(pool, value));
        counter->SetX(value);
    }
    hub->Get<GCSgnl::EndGameSignals::TouchMultiplier>().On([this](EndGameMultiplier* item) {
        // The signal carries touches from every row, so a row must ignore gates that are not its
        // own.
        if (!item->transform().IsChildOf(transform())) return;
        for (CounterMultiplier* counter : counters()) counter->MakeInert();
    });
}

void CountersEndGameView::Describe(engine::Fields& f) {
    EndGameView::Describe(f);
    f.required("_multiplierTextTemplate", _multiplierTextTemplate);
}

void CountersEndGameView::Construct() {
    for (CountersRow* row : GetComponentsInChildren<CountersRow>()) row->Construct(hub);
}

void CountersEndGameController::Inject(engine::Injector& in) {
    EndGameControllerOf::Inject(in);
    in(windowContainer);
}

void CountersEndGameController::Run() {
    Drive(Axis2D::X);
    _multiplierText = engine::Instantiate(view->multiplierTextTemplate(), &windowContainer->transform());
    // This call and both handlers below write to the text, so it has to be instantiated first.
    ValidateText();
    hub->Get<GCSgnl::EndGameSignals::TouchMultiplier>().On(this, &CountersEndGameController::OnTouch);
    hub->Get<GCSgnl::PlayerSignals::AllCharactersKilled>().On(this, &CountersEndGameController::OnAllCharactersKilled);
    FilmPlayer(view->vCam());
}

void CountersEndGameController::OnTouch(EndGameMultiplier* gate) {
    // The total never drops below 1: 1.25 with a gate of -0.5 gives 0.75, which becomes 1.
    // Rounding to two places keeps float residue from building up over many gates.
    _multiplierCollected = static_cast<float>(engine::Math::Round(std::max(_multiplierCollected + gate->x(), 1.0f), 2));
    ValidateText();
    AnimateMultiplier();
}

void CountersEndGameController::ValidateText() {
    _multiplierText->txtMultiplier()->setText("x" + FormatMultiplier(_multiplierCollected));
}

void CountersEndGameController::AnimateMultiplier() {
    engine::Transform& text = _multiplierText->txtMultiplier()->transform();
    // Ends a punch still running from the previous gate, so two tweens do not pull at the same
    // scale.
    engine::Tweens::Kill(&text);
    engine::Tweens::PunchScale(text, engine::Vec3(0.5f), 0.3f, 1, 1);
}

void CountersEndGameController::OnAllCharactersKilled() {
    Stop(Axis2D::X);
    ValidateText();
    constexpr float Seconds = 0.3f;
    engine::RectTransform& widget = *_multiplierText->multiplier();
    // Both anchors are captured as they stand now, so each step blends from a fixed start. With
    // the anchored position going to zero over the same time, the widget ends at its parent's
    // centre.
    engine::Tweens::Value(0, 1, Seconds, [&widget, min = widget.anchorMin(), max = widget.anchorMax()](float t) {
        widget.setAnchorMin(engine::Math::Lerp(min, engine::Vec2(0.5f), t));
        widget.setAnchorMax(engine::Math::Lerp(max, engine::Vec2(0.5f), t));
    }).LinkTo(widget);
    engine::Tweens::MoveAnchored(widget, engine::Vec2(), Seconds);
    engine::Tweens::Scale(widget.transform(), {2, 2, widget.transform().localScale().z}, Seconds);
    softCurrencyController->SetMultiplier(_multiplierCollected);
    CompleteAfter(1.5f);
}

}  // namespace rollcall
