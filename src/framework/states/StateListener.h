#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "signals/SignalHub.h"
#include "signals/TheSignal.h"

namespace rollcall {

class State;

// Tells, on every switch of the state machine, whether the new state is the one it waits for.
class StateListener {
public:
    StateListener(SignalHub* hub, std::string stateId) : hub(hub), stateId(std::move(stateId)) {}
    ~StateListener() { EnableListen(false); }

    void EnableListen(bool value);

    SignalHub* hub;
    std::string stateId;
    TheSignalBool onStateSet;

private:
    void OnSwitch(State* state);

    ISignalCallback _subscription;
};

// Runs the authored event `onStateSet` whenever the state `stateId` is entered while it is enabled.
class StateListenerMB : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void Construct() override;

    SignalHub* hub = nullptr;
    std::string stateId;
    engine::Event onStateSet;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<StateListener> _listener;
};

}  // namespace rollcall
