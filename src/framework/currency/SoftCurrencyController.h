#pragma once

#include "framework/base/Controllers.h"
#include "framework/levels/QJLevelFacade.h"
#include "signals/TheSignal.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class SoftCurrencyAmountSaveProperty;

// The gem balance, and the gems of this level, which are only paid into it when the level is won. No figure wraps
// round.
class SoftCurrencyController : public ControllerInternal<> {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    // The saved balance.
    int earned() const;
    void setEarned(int amount);
    // Collected and not yet paid out.
    int collected() const { return _collected; }
    // The same, but it keeps its value after the payout.
    int collectedDuringLevel() const { return _collectedDuringLevel; }
    int collectedDuringLevelWithMultiplier() const;
    int total() const;
    float multiplier() const { return _multiplier; }

    void AddToEarned(int amount);
    void Collect(int amount);
    // Down to 0 at most.
    void Use(int amount);
    // Refuses a value below 1.
    void SetMultiplier(float value);

    SoftCurrencyAmountSaveProperty* softCurrencyAmount = nullptr;
    TheSignal<> onChange;

private:
    int _collected = 0;
    int _collectedDuringLevel = 0;
    float _multiplier = 1;
};

}  // namespace rollcall
