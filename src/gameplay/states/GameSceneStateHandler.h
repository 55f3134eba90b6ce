#pragma once

#include <vector>

#include "framework/base/Controllers.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class EventCatcher;
class GCLevelFacade;
class ILevelStartWindow;
class ISwitchableByState;
class State;

// Starts the run on the first touch, and switches the state-driven controllers at every change of state.
class GameSceneStateHandler : public InSceneController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    EventCatcher* eventCatcher = nullptr;
    ILevelStartWindow* levelStartWindow = nullptr;
    std::vector<ISwitchableByState*> switchablesByState;
    GCLevelFacade* levelFacade = nullptr;

private:
    void OnSwitch(State* state);
};

}  // namespace rollcall
