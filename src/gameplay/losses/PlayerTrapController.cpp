/*
 * Answers the trap signal with an effect at the vehicle's position, the loss of one character and
 * the announcement of it.
 */
#include "gameplay/losses/PlayerTrapController.h"

#include "engine/inject/Injector.h"
#include "framework/effects/VFXStack.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/GCStr.h"
#include "gameplay/barriers/Hazards.h"
#include "gameplay/losses/PlayerKillController.h"
#include "gameplay/player/PlayerView.h"
#include "signals/SignalHub.h"

namespace rollcall {

void PlayerTrapController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(killController, vfxStack);
}

void PlayerTrapController::Construct() {
    hub->Get<GCSgnl::VehicleDummySignals::TouchTrap>().On(this, &PlayerTrapController::OnTouchTrap);
}

void PlayerTrapController::OnTouchTrap(Trap* trap) {
    // Marked before the loss is announced, so that listeners already find the trap used.
    trap->used = true;
    vfxStack->Spawn(GCStr::TouchTrapVFX, levelFacade->playerView()->transform().position());
    killController->KillLastCharacterAndCastToCamera();
    // The call above stays silent, so the announcement has to be made here, once and after the
    // loss is complete.
    killController->DispatchAboutKilling();
}

}  // namespace rollcall
