/*
 * Describes the run as a state machine whose states carry nothing but an id. Code that knows the
 * machine asks by type through IsIn, while code that only gets a state can go by its id.
 */
#pragma once

#include <string_view>

#include "framework/states/StateMachine.h"
#include "gameplay/GCStr.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class GCLevelFacade;

// The run's four states and the rules that switch between them.
class GameSceneState : public StateMachine {
public:
    struct Start : State {
        std::string_view id() const override { return GCStr::Start; }
    };
    struct Play : State {
        std::string_view id() const override { return GCStr::Play; }
    };
    struct Finish : State {
        std::string_view id() const override { return GCStr::Finish; }
    };
    struct End : State {
        std::string_view id() const override { return GCStr::End; }
    };

    GameSceneState();
    void Inject(engine::Injector& in) override;
    void Initialize() override;

    template <class T>
    bool IsIn() const {
        // Gives false when there is no current state, as a dynamic_cast of null yields null.
        return dynamic_cast<const T*>(state()) != nullptr;
    }

    GCLevelFacade* levelFacade = nullptr;
};

}  // namespace rollcall
