/*
 * Puts the first characters into the level and starts the run in two steps. Initialize creates
 * them while the start camera is active and lists them with the capture controller; activation in
 * the play state switches to the main camera and, after a short delay, sends the start signal.
 * Both variants need the live vehicle during Initialize, so PlayerVehicleController must have been
 * initialized before them.
 */
#include "gameplay/player/PlayerStartControllers.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/inject/Injector.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "framework/cameras/VirtualCameraController.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/GCStr.h"
#include "gameplay/characters/Character.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerVehicleController.h"
#include "gameplay/player/PlayerVehicleSpotController.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "gameplay/vehicles/VehicleDummySpot.h"
#include "signals/SignalHub.h"
#include "tools/scene/TransformExtensions.h"

namespace rollcall {

void PlayerStartController::Inject(engine::Injector& in) {
    GCControllerSwitchableByState::Inject(in);
    in.id(GCStr::Start, vCamStart);
    in(virtualCameraController, captureController, vehicleController, characterFactory);
}

void PlayerStartController::Construct() {
    virtualCameraController->SetActive(vCamStart);
    AddActivationStates({GCStr::Play});
    // Both cameras follow the player's own transform and not the vehicle, which is replaced during
    // the run.
    engine::Transform* player = &levelFacade->playerView()->transform();
    vCamStart->setFollow(player);
    virtualCameraController->main->setFollow(player);
}

void PlayerStartController::AnnounceStart() {
    hub->Get<GCSgnl::PlayerSignals::Start>().Dispatch();
}

void PlayerStartNormalLevelController::Initialize() {
    const VehicleDummy& vehicle = *levelFacade->playerView()->vehicleDummy();
    Character* character = characterFactory->Create(&vehicle.transform());
    TransformExtensions::Reset(character->transform());
    // Without a start point he keeps the reset pose.
    if (!vehicle.startPoints().empty())
        character->transform().setLocalPosition(vehicle.startPoints().front()->localPosition());
    // Listed directly, since OnTouch accepts nobody while the list is empty. He has no seat until
    // the run-up ends.
    captureController->characters.push_back(character);
}

void PlayerStartNormalLevelController::ActivateInternal() {
    virtualCameraController->SetActiveMain();
    engine::Sequence runUp;
    for (Character* character : captureController->characters) {
        runUp = engine::Sequence::Create()
                    .AppendCallback([character] { character->SetRunning(); })
                    .AppendInterval(0.5f)
                    .AppendCallback([this, character] { vehicleController->SetCharacter(character, true); });
    }
    // Hangs on the last sequence built. It completes after 0.5 seconds, when the long jump has
    // only begun.
    runUp.OnComplete([this] { AnnounceStart(); });
}

void PlayerStartBonusLevelController::Initialize() {
    for (VehicleDummySpot* spot : levelFacade->playerView()->vehicleDummy()->spots()) {
        Character* character = characterFactory->Create();
        captureController->characters.push_back(character);
        // Seated without a jump, so captureCompleted is true at once.
        vehicleController->vehicleSpotController->SetToSpotImmediately(spot, character);
    }
}

void PlayerStartBonusLevelController::ActivateInternal() {
    virtualCameraController->SetActiveMain();
    engine::Sequence::Create().AppendInterval(0.15f).OnComplete([this] { AnnounceStart(); });
}

}  // namespace rollcall
