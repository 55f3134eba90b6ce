/*
 * Turns the state machine's switch signal into a yes or no about one awaited state. The component
 * wraps a plain listener, follows its own enabling and disabling, and passes on only the yes.
 */
#include "framework/states/StateListener.h"

#include "engine/assets/Fields.h"
#include "framework/QJSgnl.h"
#include "framework/states/StateMachine.h"

namespace rollcall {

// Leaves through the handle, since the hub may be gone before the listener is.
void StateListener::EnableListen(bool value) {
    if (value) {
        _subscription = hub->Get<QJSgnl::StateMachineSignals::Switch>().On(this, &StateListener::OnSwitch, true);
    } else if (_subscription.IsAddedToSignal()) {
        // Checked first because the destructor also comes here, perhaps after listening has
        // already ended.
        _subscription.Off();
    }
}

void StateListener::OnSwitch(State* state) {
    onStateSet.Dispatch(state->id() == stateId);
}

void StateListenerMB::Describe(engine::Fields& f) {
    f.required("stateId", stateId)("onStateSet", onStateSet);
}

void StateListenerMB::Inject(engine::Injector& in) {
    in(hub);
}

void StateListenerMB::Construct() {
    // The listener gets its own copy of stateId, so later changes to the component's field don't
    // reach it.
    _listener.emplace(hub, stateId);
    _listener->onStateSet.On([this](bool isSet) {
        if (isSet) onStateSet.Invoke();
    });
    _listener->EnableListen(enabled());
}

void StateListenerMB::OnEnable() {
    // There is no listener before Construct(), which then reads enabled() itself.
    if (_listener) _listener->EnableListen(true);
}

void StateListenerMB::OnDisable() {
    if (_listener) _listener->EnableListen(false);
}

}  // namespace rollcall
