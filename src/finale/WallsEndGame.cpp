/*
 * Starts the end game in which a full vehicle rams through walls. Run passes the view to Charge,
 * which tops up the vehicle's seats, then sets up the driving, the gems, the ending and the camera
 * in that order. WallsRow works apart from the controller and shuffles its own barriers when it
 * starts.
 */
#include "finale/WallsEndGame.h"

#include "engine/assets/Fields.h"
#include "engine/inject/Injector.h"
#include "engine/scene/Transform.h"
#include "finale/EndGame.h"
#include "finale/EndGameMultiplier.h"
#include "framework/controls/SlideControl.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/ObjectCreateController.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerVehicleController.h"
#include "gameplay/player/PlayerVehicleSpotController.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "gameplay/vehicles/VehicleDummySpot.h"
#include "signals/SignalHub.h"

namespace rollcall {

void RammingEndGameController::Inject(engine::Injector& in) {
    DrivenEndGameController::Inject(in);
    in(vehicleController, characterFactory, captureController, objectCreateController);
}

void RammingEndGameController::Charge(const EndGameView& view) {
    FillSeats();
    Drive(Axis2D::Both);
    objectCreateController->CreateGems(view.transform());
    EndWithLastCharacter();
    FilmPlayer(view.vCam());
}

void RammingEndGameController::FillSeats() {
    for (VehicleDummySpot* spot : levelFacade->playerView()->vehicleDummy()->spots()) {
        // Spots that are already active are passed over, so new characters go only to the rest.
        if (spot->isActive()) continue;
        Character* character = characterFactory->Create();
        captureController->characters.push_back(character);
        vehicleController->vehicleSpotController->SetToSpotImmediately(spot, character);
        // Sent last, so that listeners find the character already on the captured list and in its
        // spot.
        hub->Get<GCSgnl::PlayerSignals::CaptureCharacter>().Dispatch(character);
    }
}

void WallsRow::Describe(engine::Fields& f) {
    f.required("_barriers", _barriers);
}

void WallsRow::OnStart() {
    ShufflePlaces(_barriers);
}

void WallsEndGameController::Run() {
    Charge(*view);
}

}  // namespace rollcall
