/*
 * Joins input, the start window and the state-driven controllers. The first touch hides the start
 * window, which GameSceneState takes as the signal to play, and each switch of state is then
 * passed on to the controllers by id.
 */
#include "gameplay/states/GameSceneStateHandler.h"

#include "engine/inject/Injector.h"
#include "framework/QJSgnl.h"
#include "framework/base/ControllerSwitchableByState.h"
#include "framework/base/Controllers.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/states/StateMachine.h"
#include "framework/windows/UIWindow.h"
#include "gameplay/GCLevelFacade.h"
#include "signals/SignalHub.h"
#include "tools/input/EventCatcher.h"

namespace rollcall {

void GameSceneStateHandler::Inject(engine::Injector& in) {
    InSceneController::Inject(in);
    in(eventCatcher, levelStartWindow, switchablesByState, levelFacade);
}

void GameSceneStateHandler::Construct() {
    const InteractToPlay touch = GameCoreSettings::def()->controls.interactToPlay;
    // The setting picks which gesture counts as the first touch; anything but Down or Drag falls
    // back to the release.
    auto& firstTouch = touch == InteractToPlay::Down   ? eventCatcher->onDown
                       : touch == InteractToPlay::Drag ? eventCatcher->onDrag
                                                       : eventCatcher->onUp;
    firstTouch.Once([this] { levelStartWindow->Hide(); });
    hub->Get<QJSgnl::StateMachineSignals::Switch>().On(this, &GameSceneStateHandler::OnSwitch);
}

void GameSceneStateHandler::OnSwitch(State* state) {
    for (ISwitchableByState* controller : switchablesByState) {
        // Activation wins if a controller lists the id for both. One that lists it for neither is
        // left as it is.
        if (controller->HasActivationState(state->id())) {
            controller->Activate();
        } else if (controller->HasDeactivationState(state->id())) {
            controller->Deactivate();
        }
    }
}

}  // namespace rollcall
