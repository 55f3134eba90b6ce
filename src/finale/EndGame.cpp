/*
 * Holds what the end games share: popping in the scenery, handing control to the player, filming
 * and finishing. A driven end game calls Drive and FilmPlayer at its start, then Stop and
 * CompleteAfter once its outcome is settled. The delayed Complete signal is what ends it.
 */
#include "finale/EndGame.h"

#include "engine/assets/Fields.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/inject/Injector.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/controls/SlideControl.h"
#include "framework/currency/SoftCurrencyController.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/movement/PlayerMoveAxisXController.h"
#include "gameplay/movement/PlayerMoveAxisYController.h"
#include "gameplay/movement/PlayerMoveAxisZControllers.h"
#include "gameplay/player/PlayerView.h"
#include "signals/SignalHub.h"

namespace rollcall {

void EndGameView::Describe(engine::Fields& f) {
    f.required("_vCam", _vCam)("_animate", _animate);
}

void EndGameView::AppearAnimation() {
    for (size_t i = 0; i < _animate.size(); ++i) {
        engine::Transform& piece = *_animate[i];
        // The target is the scale at the moment of the call, so a second call during the pop would
        // settle on a half-grown size. Starts are 0.05 s apart: the fifth piece begins at 0.2 s
        // and ends at 0.45 s.
        engine::Tweens::Scale(piece, piece.localScale(), 0.25f)
            .From(0)
            .WithEase(engine::Ease::OutBack)
            .WithDelay(0.05f * static_cast<float>(i));
    }
}

void EndGameController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(softCurrencyController, virtualCameraController);
}

void DrivenEndGameController::Inject(engine::Injector& in) {
    EndGameController::Inject(in);
    in(playerMoveAxisXController, playerMoveAxisYController);
    in(playerDefaultMoveAxisZController, playerEndGameMoveAxisZController);
}

void DrivenEndGameController::Drive(Axis2D steering, std::optional<float> speed) {
    // Each test excludes the opposite axis, so a value that is neither X nor Y switches both on.
    if (steering != Axis2D::Y) playerMoveAxisXController->Activate();
    if (steering != Axis2D::X) playerMoveAxisYController->Activate();
    // Without a given speed the vehicle keeps the one from the default forward controller.
    playerEndGameMoveAxisZController->SetSpeed(speed.value_or(playerDefaultMoveAxisZController->speed()));
    playerEndGameMoveAxisZController->Activate();
}

void DrivenEndGameController::Stop(Axis2D steering) {
    if (steering != Axis2D::Y) playerMoveAxisXController->Deactivate();
    if (steering != Axis2D::X) playerMoveAxisYController->Deactivate();
    // Forward motion stops whichever axis is passed.
    playerEndGameMoveAxisZController->Deactivate();
}

void DrivenEndGameController::FilmPlayer(engine::VirtualCamera* camera) {
    // The target is set before the camera goes live, so it does not start out following something
    // else.
    camera->setFollow(&levelFacade->playerView()->transform());
    virtualCameraController->SetActive(camera);
}

void DrivenEndGameController::CompleteAfter(float seconds) {
    // Tied to the level, because the callback uses this controller. Each call schedules its own
    // signal, so an ending should call it once.
    engine::Tweens::DelayedCall(seconds, [this] {
        hub->Get<GCSgnl::EndGameSignals::Complete>().Dispatch();
    }).LinkTo(level());
}

void DrivenEndGameController::EndWithLastCharacter() {
    const auto end = [this] {
        // Leaves X steering alone, so this suits end games that were started with Drive on Y.
        Stop(Axis2D::Y);
        CompleteAfter(LastLook);
    };
    hub->Get<GCSgnl::PlayerSignals::AllCharactersKilled>().On(end);
}

}  // namespace rollcall
