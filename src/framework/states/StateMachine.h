#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/inject/Injector.h"
#include "engine/inject/Phases.h"
#include "signals/SignalHub.h"

namespace rollcall {

// A state is only a name; what happens in it is up to those who hear the switch.
class State {
public:
    virtual ~State() = default;
    virtual std::string_view id() const = 0;
};

// Keeps one of its states current and announces every switch on QJSgnl::StateMachineSignals::Switch.
class StateMachine : public engine::Injectable, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override { in(hub); }

    // Enters the first state.
    void Initialize() override;

    // Logs an error and stays if there is no state of exactly that type, or it is the current one.
    void SetState(const std::type_info& stateType);
    template <std::derived_from<State> T>
    void SetState() {
        SetState(typeid(T));
    }

    // Null until initialised.
    State* state() const { return _state; }

    SignalHub* hub = nullptr;

protected:
    std::vector<std::unique_ptr<State>> states;

private:
    State* _state = nullptr;
};

// A machine with one state of each type, in this order.
template <std::derived_from<State>... States>
class StateMachineOf : public StateMachine {
public:
    StateMachineOf() { (states.push_back(std::make_unique<States>()), ...); }
};

}  // namespace rollcall
