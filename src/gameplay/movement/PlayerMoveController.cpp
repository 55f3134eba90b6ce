/*
 * Ties movement to the game state and to the live vehicle, and feeds finger input to the variants
 * that slide. Construct sets the activation states and caches the body; after that a physics step
 * reaches Tick only while the controller is active. Vehicle changes arrive through Validate, by
 * signal or on activation.
 */
#include "gameplay/movement/PlayerMoveController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/inject/Injector.h"
#include "framework/base/UpdateMethod.h"
#include "framework/controls/SlideControl.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "signals/SignalHub.h"

namespace rollcall {

void PlayerMoveController::Construct() {
    SetActivationStates();
    _body = levelFacade->playerView()->rigidbody();
    hub->Get<GCSgnl::PlayerSignals::NextVehicle>().On(this, &PlayerMoveController::Validate);
    hub->Get<GCSgnl::PlayerSignals::PrevVehicle>().On(this, &PlayerMoveController::Validate);
}

void PlayerMoveController::FixedTick() {
    if (isActive()) Tick(engine::Time::fixedDeltaTime());
}

void PlayerMoveController::Validate(VehicleDummy* dummy) {
    // Stored first, since ValidateInternal reads it.
    _vehicleDummy = dummy;
    ValidateInternal();
}

void PlayerMoveController::ActivateInternal() {
    // The first vehicle is created without a signal, so it has to be fetched here.
    Validate(levelFacade->playerView()->vehicleDummy());
}

void PlayerSlideMoveController::Inject(engine::Injector& in) {
    PlayerMoveController::Inject(in);
    in(slideControlController);
}

void PlayerSlideMoveController::ActivateInternal() {
    PlayerMoveController::ActivateInternal();
    slideControlController->Start(UpdateMethod::PerPhysicsStep);
}

void PlayerSlideMoveController::DeactivateInternal() {
    slideControlController->Stop();
}

void PlayerSlideMoveController::SetUpSlide(Axis2D axis, std::string_view defaultSettingsId) {
    _defaultSlideSettings = SlideControlSettings::def()->GetById(defaultSettingsId);
    slideControlController->axis = axis;
    slideControlController->settings = _defaultSlideSettings;
}

// Needs SetUpSlide to have run, because its set is the fallback. An unknown id is logged and then
// treated like an empty one, which falls back silently.
void PlayerSlideMoveController::UseSlideSettings(const std::string& id) {
    const auto* named = id.empty() ? nullptr : SlideControlSettings::def()->GetById(id);
    if (!named && !id.empty()) engine::Log::Error("There are no slide settings called {}.", id);
    slideControlController->settings = named ? named : _defaultSlideSettings;
}

}  // namespace rollcall
