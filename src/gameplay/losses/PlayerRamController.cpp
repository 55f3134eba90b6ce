/*
 * Turns two vehicle touch signals into consequences. A touched brick is knocked away, while a
 * touched barrier is priced against the characters aboard and ends either in a paid breakthrough
 * or in the loss of everyone. The losses go through killController, which needs one separate
 * announcement after a paid loss. SetBarrierBroken and ShakeAndSlowMo also serve the missile code,
 * so they depend on nothing that a touch sets up.
 */
#include "gameplay/losses/PlayerRamController.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/inject/Injector.h"
#include "engine/physics/Body.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/effects/SlowMotionController.h"
#include "framework/effects/VFXStack.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/GCStr.h"
#include "gameplay/barriers/Barrier.h"
#include "gameplay/barriers/Destructible.h"
#include "gameplay/barriers/DestructibleCrashController.h"
#include "gameplay/barriers/Wall.h"
#include "gameplay/characters/Character.h"
#include "gameplay/losses/PlayerKillController.h"
#include "gameplay/movement/PlayerMoveAxisXController.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "signals/SignalHub.h"

namespace rollcall {
namespace {

// The characters that a barrier takes go limp one after another.
constexpr float SecondsBetweenFalls = 0.05f;

}  // namespace

void PlayerRamController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(gameConfigs, vfxStack, captureController, moveAxisXController, killController);
    in(shakeController, slowMotionController, destructibleCrashController);
}

void PlayerRamController::Construct() {
    hub->Get<GCSgnl::VehicleDummySignals::TouchBrick>().On(this, &PlayerRamController::OnTouchBrick);
    hub->Get<GCSgnl::VehicleDummySignals::TouchBarrier>().On(this, &PlayerRamController::OnTouchBarrier);
}

void PlayerRamController::OnTouchBrick(Brick* brick) {
    brick->object().setLayer(engine::Layers::FromName(GCStr::Destructed));
    const engine::Vec3 away =
        engine::Math::Normalized(brick->transform().position() - levelFacade->playerView()->transform().position());
    // A kinematic body ignores forces, so this has to come before AddForce. VelocityChange leaves
    // the brick's mass out of the result.
    brick->rigidbody()->setKinematic(false);
    brick->rigidbody()->AddForce(away * static_cast<float>(engine::Random::Range(15, 20)),
                                 engine::ForceMode::VelocityChange);
}

void PlayerRamController::OnTouchBarrier(Barrier* barrier) {
    if (captureController->characters.empty() || barrier->broken) return;
    const int cost = barrier->sacrificeAmount();
    // Strictly less, so that paying leaves somebody aboard: with 5 characters a cost of 4 breaks
    // through with one left, while a cost of 5 loses them all.
    const bool affordable = cost < captureController->count();
    if (affordable) SetBarrierBroken(barrier);
    if (auto* destructible = dynamic_cast<Destructible*>(barrier)) {
        destructibleCrashController->Crash(destructible, engine::Forward, engine::Random::Range(8.0f, 12.0f));
    }
    if (barrier->broken) {
        vfxStack->Spawn(GCStr::WallBreakVFX, levelFacade->playerView()->transform().position() + engine::Up);
        moveAxisXController->DisableForSec(0.2f);
        hub->Get<GCSgnl::VehicleDummySignals::BrokeBarrier>().Dispatch(barrier);
    }
    ShakeAndSlowMo();
    // KillAll makes its own announcement, so leaving here avoids a second one.
    if (!affordable) return killController->KillAll();

    // The delays count down while back() is read afresh, so the loop relies on
    // KillCapturedCharacter taking its character off the list. A cost of 3 passes 0.10, 0.05 and 0
    // seconds; a cost of 0 takes nobody but still announces.
    for (int n = cost - 1; n >= 0; --n) {
        killController->KillCapturedCharacter(captureController->characters.back(),
                                              static_cast<float>(n) * SecondsBetweenFalls);
    }
    killController->DispatchAboutKilling();
}

// Charges no characters, which lets a missile hit use it too; the price is settled in
// OnTouchBarrier alone.
void PlayerRamController::SetBarrierBroken(Barrier* barrier) {
    if (!barrier) return;
    barrier->Brake();
    barrier->onDestroy.Dispatch(barrier);
    for (Barrier* linked : barrier->disableWhenBrake()) linked->Disable();
}

// The two effects have separate switches, read at the time of the call, so either can run without
// the other.
void PlayerRamController::ShakeAndSlowMo() {
    if (gameConfigs->shakeWhenTouchingBarrier->value()) shakeController->Shake(5, 0.4f);
    if (gameConfigs->slowMoWhenTouchingBarrier->value()) slowMotionController->ScaleTo(0.5f, 0.3f, 0.3f);
}

}  // namespace rollcall
