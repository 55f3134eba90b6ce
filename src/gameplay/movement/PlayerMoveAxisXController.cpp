/*
 * Turns the player's slide into sideways velocity on the vehicle's body, leaving the other two
 * axes as they are. A vehicle that implements ISlideX is also told of the slide.
 */
#include "gameplay/movement/PlayerMoveAxisXController.h"

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "framework/controls/SlideControl.h"
#include "gameplay/GCStr.h"
#include "gameplay/movement/PlayerMoveController.h"
#include "gameplay/settings/GameSettings.h"
#include "gameplay/vehicles/Steering.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {

void PlayerMoveAxisXController::Construct() {
    PlayerMoveController::Construct();
    SetUpSlide(Axis2D::X, GCStr::AxisX);
}

void PlayerMoveAxisXController::DisableForSec(float sec) {
    enabled = false;
    // The ram controller uses this to hold steering for 0.2 seconds after a breakthrough.
    engine::Tweens::DelayedCall(sec, [this] { enabled = true; }).LinkTo(level());
}

void PlayerMoveAxisXController::ValidateInternal() {
    // Null for a vehicle without its own slide reaction; Tick tests for that.
    _slideXVehicle = dynamic_cast<ISlideX*>(_vehicleDummy);
    UseSlideSettings(_vehicleDummy->slideControlX());
}

void PlayerMoveAxisXController::Tick(float dt) {
    if (!_vehicleDummy->SteersOn(Axis2D::X)) return;
    constexpr float Response = 10;
    const VehicleSettings& settings = *VehicleSettings::def();
    const float slide = enabled ? slideControlController->delta() : 0;
    engine::Vec3 velocity = _body->velocity();
    // Closes a share of the gap in each step: with dt 0.02 the share is 0.2, so a velocity of 0
    // heading for 5 becomes 1. While disabled, the sideways velocity drops to 0 at once instead of
    // fading.
    velocity.x = enabled ? engine::Math::Lerp(velocity.x, settings.slideSpeedX * slide, dt * Response) : 0;
    velocity.x = engine::Math::Clamp(velocity.x, -settings.maxVelX, settings.maxVelX);
    _body->setVelocity(velocity);
    if (_slideXVehicle) _slideXVehicle->SlideX(dt, slide);
}

}  // namespace rollcall
