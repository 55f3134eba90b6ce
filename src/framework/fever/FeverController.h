#pragma once

#include <vector>

#include "engine/inject/Phases.h"
#include "framework/base/Controllers.h"
#include "framework/settings/Settings.h"
#include "signals/TheSignal.h"

namespace rollcall {

// How the fever meter fills and drains.
class FeverSettings : public Settings<FeverSettings> {
public:
    void Describe(engine::Fields& f) override;

    float coolingTime = 2;    // seconds that a fever lasts
    float gainFactor = 0.1f;  // per Gain
    float loseFactorPerSec = 0.2f;
    float amountMin = 0;
    float amountMax = 1;
};

enum class FeverState { Stop, Gain, Fever };

// Shows the fever meter.
class IFeverView {
public:
    virtual ~IFeverView() = default;
    virtual void SetAmount(float value, float min, float max) = 0;
    virtual void SetState(FeverState state) = 0;
};

// A meter that actions fill and time drains; when it is full there is fever until it has cooled down.
class FeverController : public InSceneController, public engine::ITickable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Tick() override;

    // Counts only while the meter is filling.
    void Gain();

    float amount() const { return _amount; }
    void setAmount(float value);
    FeverState state() const { return _state; }
    void setState(FeverState state);

    std::vector<IFeverView*> views;
    TheSignal<float> onChangeAmount;
    TheSignal<FeverState> onChangeState;

private:
    const FeverSettings* _settings = nullptr;
    float _amount = 0;
    FeverState _state = FeverState::Stop;
};

}  // namespace rollcall
