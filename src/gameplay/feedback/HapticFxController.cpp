/*
 * Wires gameplay signals straight to the haptic service: Construct subscribes one of the service's
 * methods to each signal, and from then on a dispatch reaches the service without passing through
 * this controller, which keeps no state of its own.
 */
#include "gameplay/feedback/HapticFxController.h"

#include "engine/inject/Injector.h"
#include "framework/QJSgnl.h"
#include "framework/modules/IHapticService.h"
#include "gameplay/GCController.h"
#include "gameplay/GCSgnl.h"
#include "signals/SignalHub.h"

namespace rollcall {

void HapticFxController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(hapticService);
}

// Inject must have filled hapticService by now, as it is handed over here as the receiver. Winning
// and losing use the service's outcome methods instead of one of its three impact strengths.
void HapticFxController::Construct() {
    using Player = GCSgnl::PlayerSignals;
    using Vehicle = GCSgnl::VehicleDummySignals;
    hub->Get<Player::CaptureCharacter>().On(hapticService, &IHapticService::SoftImpact);
    hub->Get<Vehicle::BrokeBarrier>().On(hapticService, &IHapticService::HeavyImpact);
    hub->Get<Vehicle::TouchTrap>().On(hapticService, &IHapticService::HeavyImpact);
    hub->Get<Player::AllCharactersKilled>().On(hapticService, &IHapticService::HeavyImpact);
    hub->Get<GCSgnl::GCLevelItemSignals::ButtonPress>().On(hapticService, &IHapticService::MediumImpact);
    hub->Get<Vehicle::MissileLaunch>().On(hapticService, &IHapticService::MediumImpact);
    hub->Get<Vehicle::MissileExplosion>().On(hapticService, &IHapticService::HeavyImpact);
    hub->Get<QJSgnl::SoftCurrencySignals::Pick>().On(hapticService, &IHapticService::MediumImpact);
    hub->Get<QJSgnl::LevelSignals::Win>().On(hapticService, &IHapticService::Success);
    hub->Get<QJSgnl::LevelSignals::Fail>().On(hapticService, &IHapticService::Failure);
}

}  // namespace rollcall
