/*
 * Watches the vehicle's z while play is active and ends the run through KillAll once a countdown
 * passes without enough movement.
 */
#include "gameplay/losses/PlayerStuckController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/inject/Injector.h"
#include "engine/scene/Transform.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/losses/PlayerKillController.h"
#include "gameplay/player/PlayerView.h"

namespace rollcall {

void PlayerStuckController::Inject(engine::Injector& in) {
    GCControllerSwitchableByState::Inject(in);
    in(killController);
}

void PlayerStuckController::Construct() {
    RunOnlyInPlay();
    _playerTRS = &levelFacade->playerView()->transform();
}

void PlayerStuckController::Tick() {
    if (!isActive()) return;
    constexpr float SmallestMove = 0.01f;
    // The reference z moves only along with a reset, so slow creeping adds up: at 0.004 a frame,
    // the third frame reaches 0.012 and refills the timer. Moving backwards counts as well.
    if (const float z = _playerTRS->position().z; std::abs(z - _lastPosZ) > SmallestMove) {
        _lastPosZ = z;
        _timer = Patience;
        return;
    }
    _timer -= engine::Time::deltaTime();
    if (_timer > 0) return;
    engine::Log::Info("Stuck. Kill them ALL!");
    killController->KillAll();
    // Without this the expired timer would call KillAll again on the next tick; activation refills
    // it.
    Deactivate();
}

}  // namespace rollcall
