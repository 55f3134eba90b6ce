/*
 * Runs a meter through three states: in Gain it fills by calls and drains each tick, in Fever a
 * tween empties it, and in Stop neither happens. Changes of amount and state pass through the two
 * setters, which tell the views first and then the signals. Finishing or winning the level stops
 * it.
 */
#include "framework/fever/FeverController.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/QJSgnl.h"

namespace rollcall {

void FeverSettings::Describe(engine::Fields& f) {
    f("coolingTime", coolingTime)("gainFactor", gainFactor)("loseFactorPerSec", loseFactorPerSec);
    f("amountMin", amountMin)("amountMax", amountMax);
}

void FeverController::Inject(engine::Injector& in) {
    InSceneController::Inject(in);
    in(views);
}

void FeverController::Construct() {
    _settings = FeverSettings::def();
    setAmount(_settings->amountMin);
    setState(FeverState::Gain);

    const auto stop = [this] { setState(FeverState::Stop); };
    hub->Get<QJSgnl::LevelSignals::Finish>().On(stop);
    hub->Get<QJSgnl::LevelSignals::Win>().On(stop);
}

void FeverController::Tick() {
    // With the default settings, one gain of 0.1 has drained away after half a second.
    if (_state == FeverState::Gain) setAmount(_amount - _settings->loseFactorPerSec * engine::Time::deltaTime());
}

void FeverController::Gain() {
    if (_state != FeverState::Gain) return;
    setAmount(_amount + _settings->gainFactor);
    if (_amount < _settings->amountMax) return;

    setState(FeverState::Fever);
    // Aims at 0, but setAmount clamps each value, so a higher amountMin is where the meter stops.
    // The id lets Stop kill the tween, whose completion would otherwise bring back Gain.
    engine::Tweens::Value(_amount, 0, _settings->coolingTime, [this](float value) { setAmount(value); })
        .WithEase(engine::Ease::Linear)
        .WithId(this)
        .OnComplete([this] { setState(FeverState::Gain); });
}

void FeverController::setAmount(float value) {
    _amount = std::clamp(value, _settings->amountMin, _settings->amountMax);
    for (IFeverView* view : views) view->SetAmount(_amount, _settings->amountMin, _settings->amountMax);
    onChangeAmount.Dispatch(_amount);
}

void FeverController::setState(FeverState state) {
    _state = state;
    if (state == FeverState::Stop) engine::Tweens::Kill(this);
    for (IFeverView* view : views) view->SetState(state);
    onChangeState.Dispatch(state);
}

}  // namespace rollcall
