/*
 * Keeps the saved balance apart from the gems collected in the level, and pays those out, times
 * the multiplier, on a win. Changes made through AddToEarned, Collect and Use end with onChange,
 * while setEarned and SetMultiplier stay silent.
 */
#include "framework/currency/SoftCurrencyController.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/inject/Injector.h"
#include "framework/QJSgnl.h"
#include "framework/base/Controllers.h"
#include "framework/save/SaveProperties.h"
#include "signals/SignalHub.h"

namespace rollcall {
namespace {

// A double holds the sum of any two ints exactly, so the addition itself can't overflow.
int SaturatingSum(double a, double b) {
    return engine::Math::RoundToInt(a + b);
}

}  // namespace

void SoftCurrencyController::Inject(engine::Injector& in) {
    ControllerInternal::Inject(in);
    in(softCurrencyAmount);
}

void SoftCurrencyController::Construct() {
    hub->Get<QJSgnl::LevelSignals::Win>().Once([this] {
        // Cleared before the payout, whose onChange would otherwise show the gems twice. With 100
        // earned, 10 collected and a multiplier of 2, the total goes from 110 to 120, not 130.
        _collected = 0;
        AddToEarned(collectedDuringLevelWithMultiplier());
    });
}

int SoftCurrencyController::earned() const {
    return std::max(softCurrencyAmount->value(), 0);
}

void SoftCurrencyController::setEarned(int amount) {
    softCurrencyAmount->setValue(std::max(amount, 0));
}

int SoftCurrencyController::collectedDuringLevelWithMultiplier() const {
    return engine::Math::RoundToInt(_multiplier * static_cast<float>(_collectedDuringLevel));
}

int SoftCurrencyController::total() const {
    return SaturatingSum(earned(), _collected);
}

void SoftCurrencyController::AddToEarned(int amount) {
    setEarned(SaturatingSum(earned(), amount));
    onChange.Dispatch();
}

void SoftCurrencyController::Collect(int amount) {
    _collectedDuringLevel = _collected = SaturatingSum(_collected, amount);
    onChange.Dispatch();
}

void SoftCurrencyController::Use(int amount) {
    // Negated as a double, since the lowest int has no positive counterpart.
    setEarned(SaturatingSum(earned(), -static_cast<double>(amount)));
    onChange.Dispatch();
}

void SoftCurrencyController::SetMultiplier(float value) {
    if (value < 1) return engine::Log::Error("Multiplier can't be less 1.");
    _multiplier = value;
}

}  // namespace rollcall
