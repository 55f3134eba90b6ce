#pragma once

#include "framework/base/ControllerSwitchableByState.h"
#include "framework/base/Controllers.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCStr.h"

namespace rollcall {

// A scene controller that works on the game's level.
class GCController : public ControllerInternal<GCLevelFacade> {};

// The same, switched on and off by the run's states.
class GCControllerSwitchableByState : public ControllerInternalSwitchableByState<GCLevelFacade> {
protected:
    // On while the vehicle runs the track, and off from the finish line on.
    void RunOnlyInPlay() {
        AddActivationStates({GCStr::Play});
        AddDeactivationStates({GCStr::Finish, GCStr::End});
    }
};

}  // namespace rollcall
