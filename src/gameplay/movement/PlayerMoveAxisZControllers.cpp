/*
 * Sets the player's forward speed in every physics step while active. Tick asks GetSpeed for the
 * value and writes it to the body's z velocity; the vehicle's bonus comes from ValidateInternal
 * and the boost from a tween started by Accelerate. The end game variant returns its own stored
 * speed, so neither term reaches it.
 */
#include "gameplay/movement/PlayerMoveAxisZControllers.h"

#include "engine/inject/Injector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/GCStr.h"
#include "gameplay/movement/PlayerMoveController.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "gameplay/settings/GameSettings.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "signals/SignalHub.h"
#include "tools/math/VectorExtensions.h"

namespace rollcall {

void PlayerMoveAxisZController::Inject(engine::Injector& in) {
    PlayerMoveController::Inject(in);
    in.id(GCStr::SpeedWindVFX, speedWindVFX);
    in(gameConfigs);
}

void PlayerMoveAxisZController::ActivateInternal() {
    PlayerMoveController::ActivateInternal();
    // Subscribed after the base call has fetched the vehicle, because Accelerate reads it.
    hub->Get<GCSgnl::LevelItemSignals::Slope>().On(this, &PlayerMoveAxisZController::Accelerate);
}

void PlayerMoveAxisZController::DeactivateInternal() {
    // Tick stops with deactivation, so the last velocity would otherwise carry the body on.
    _body->setVelocity({});
    hub->Get<GCSgnl::LevelItemSignals::Slope>().Off(this, &PlayerMoveAxisZController::Accelerate);
}

void PlayerMoveAxisZController::ValidateInternal() {
    const bool second = gameConfigs->vehicleDummiesUseAddVelocity2->value();
    _vehicleAddVelocity = second ? _vehicleDummy->addVelocity2() : _vehicleDummy->addVelocity1();
}

void PlayerMoveAxisZController::Tick(float) {
    _speed = GetSpeed();
    _body->setVelocity(VectorExtensions::SetZ(_body->velocity(), _speed));
}

// With a value of 10, a first bonus of 3 and a bonus in use of 5, the boost is 8, so the peak
// stays at the default speed plus 13. A bonus in use below the first leaves the boost at 10.
void PlayerMoveAxisZController::Accelerate(float value, float duration) {
    if (_accelerate > 0) return;
    // Jumps are laid out for the first bonus, so a faster vehicle gets that much less of a boost.
    const float boost = value - std::max(_vehicleAddVelocity - _vehicleDummy->addVelocity1(), 0.0f);
    const auto set = [this](float now) { _accelerate = now; };
    engine::Sequence::Create()
        .LinkTo(level())
        .AppendCallback([this] { speedWindVFX->SetActive(true); })
        .Append(engine::Tweens::Value(_accelerate, boost, 0.15f, set))
        .AppendInterval(duration)
        .Append(engine::Tweens::Value(boost, 0, 0.6f, set).WithEase(engine::Ease::Linear))
        .AppendCallback([this] { speedWindVFX->SetActive(false); });
    // Sent as the boost starts, not when it ends.
    hub->Get<GCSgnl::PlayerSignals::Accelerate>().Dispatch();
}

float PlayerDefaultMoveAxisZController::GetSpeed() const {
    return VehicleSettings::def()->defaultSpeed + _vehicleAddVelocity + _accelerate;
}

}  // namespace rollcall
