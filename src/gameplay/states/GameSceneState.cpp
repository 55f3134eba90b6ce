/*
 * Moves the run through its states in answer to signals: hiding the start window begins play, the
 * level's finish signal leads to the finish, and showing an end or revive window ends the run. The
 * listeners are set up before the base class initializes.
 */
#include "gameplay/states/GameSceneState.h"

#include "engine/assets/AssetRef.h"
#include "engine/core/Log.h"
#include "engine/inject/Injector.h"
#include "framework/QJSgnl.h"
#include "framework/levels/Level.h"
#include "framework/states/StateMachine.h"
#include "framework/windows/UIWindow.h"
#include "gameplay/GCLevelFacade.h"
#include "signals/SignalHub.h"

namespace rollcall {

GameSceneState::GameSceneState() {
    states.push_back(std::make_unique<Start>());
    states.push_back(std::make_unique<Play>());
    states.push_back(std::make_unique<Finish>());
    states.push_back(std::make_unique<End>());
}

void GameSceneState::Inject(engine::Injector& in) {
    StateMachine::Inject(in);
    in(levelFacade);
}

void GameSceneState::Initialize() {
    engine::Log::Info("GameSceneState Initialize");
    hub->Get<QJSgnl::IUIWindowSignals::HideStart>()
        .On([this](IUIWindow* window) {
            // The signal comes for other windows too, and just the start window may begin the run.
            if (!dynamic_cast<ILevelStartWindow*>(window)) return;
            // The level is started first, so whoever reacts to the state change finds it already
            // playing.
            levelFacade->level()->Play();
            SetState<Play>();
        })
        .OffWhen([this] { return IsIn<Play>(); });
    hub->Get<QJSgnl::LevelSignals::Finish>().Once([this] { SetState<Finish>(); });
    // This one stays on: a revived run ends a second time.
    hub->Get<QJSgnl::IUIWindowSignals::ShowStart>().On([this](IUIWindow* window) {
        const bool endsRun = dynamic_cast<ILevelEndWindow*>(window) || dynamic_cast<IReviveWindow*>(window);
        // A revive window may be followed by an end window; the second one must not enter End
        // again.
        if (endsRun && !IsIn<End>()) SetState<End>();
    });
    StateMachine::Initialize();
}

}  // namespace rollcall
