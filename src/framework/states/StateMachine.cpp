/*
 * Finds states by their exact type, makes one current and announces it through the hub.
 */
#include "framework/states/StateMachine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/QJSgnl.h"

namespace rollcall {
namespace {

// State is polymorphic, so typeid gives the type of the actual object, not State.
const std::type_info& TypeOf(const State& state) {
    return typeid(state);
}

}  // namespace

void StateMachine::Initialize() {
    SetState(TypeOf(*states.at(0)));
}

void StateMachine::SetState(const std::type_info& stateType) {
    const auto match = std::ranges::find_if(states, [&](const auto& state) { return TypeOf(*state) == stateType; });
    if (match == states.end()) return engine::Log::Error("Couldn't find a state");
    if (match->get() == _state) return engine::Log::Error("State {} is already set.", _state->id());

    // Stored before the dispatch, so that listeners who ask state() already see the new one.
    _state = match->get();
    engine::Log::Info("[State Machine] Set state: <b>{}</b>", _state->id());
    hub->Get<QJSgnl::StateMachineSignals::Switch>().Dispatch(_state);
}

}  // namespace rollcall
