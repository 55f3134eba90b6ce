/*
 * Decides the level's outcome from two signals: a completed end game wins it, and the loss of all
 * characters fails it unless the finish was reached or a revive is on offer.
 */
#include "gameplay/states/WinFailController.h"

#include "engine/assets/AssetRef.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/inject/Injector.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/levelend/ReviveController.h"
#include "framework/levels/Level.h"
#include "gameplay/GCController.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/states/GameSceneState.h"
#include "signals/SignalHub.h"

namespace rollcall {

void WinFailController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    // The revive controller may be absent and then stays null, unlike the other two.
    in(virtualCameraController, gameSceneState).optional(reviveController);
}

void WinFailController::Construct() {
    const auto completed = [this] { return level()->completed(); };
    hub->Get<GCSgnl::PlayerSignals::AllCharactersKilled>()
        .On(this, &WinFailController::OnAllCharactersKilled)
        .OffWhen(completed, false);
    hub->Get<GCSgnl::EndGameSignals::Complete>().On([this] { level()->Win(); }).OffWhen(completed, false);
}

void WinFailController::OnAllCharactersKilled() {
    // Done before the checks below, so the camera stops following in all three cases: finish,
    // revive and failure.
    virtualCameraController->main->setFollow(nullptr);
    // Past the finish line, losing everyone is how most end games end.
    if (gameSceneState->IsIn<GameSceneState::Finish>()) return;
    // With a revive available the level is left undecided here.
    if (!reviveController || !reviveController->available()) level()->Fail();
}

}  // namespace rollcall
