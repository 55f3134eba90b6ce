/*
 * Steers a flier vertically and holds it between its lower and upper altitude. ValidateInternal
 * prepares the body for the current vehicle, gravity included, and Tick then leaves anything that
 * is not a flier alone.
 */
#include "gameplay/movement/PlayerMoveAxisYController.h"

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "framework/controls/SlideControl.h"
#include "gameplay/GCStr.h"
#include "gameplay/movement/PlayerMoveController.h"
#include "gameplay/settings/GameSettings.h"
#include "gameplay/vehicles/Steering.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "tools/math/VectorExtensions.h"

namespace rollcall {
namespace {

constexpr float Response = 4;
constexpr float CenteringPull = 10;
constexpr float CenteringResponse = 10;
// Speed of the push back, still subject to the maxVelY clamp in Tick.
constexpr float BackIntoBandSpeed = 5;

}  // namespace

void PlayerMoveAxisYController::Construct() {
    PlayerMoveController::Construct();
    SetUpSlide(Axis2D::Y, GCStr::Default);
}

void PlayerMoveAxisYController::ValidateInternal() {
    _airVehicle = dynamic_cast<IAirVehicle*>(_vehicleDummy);
    _slideYVehicle = dynamic_cast<ISlideY*>(_vehicleDummy);
    _body->setUseGravity(_vehicleDummy->exposedToGravity());
    // Clears any climb or fall, so that the vehicle does not start with vertical speed left on the
    // body.
    _body->setVelocity(VectorExtensions::SetY(_body->velocity(), 0));
    UseSlideSettings(_vehicleDummy->slideControlY());
}

void PlayerMoveAxisYController::Tick(float dt) {
    if (!_airVehicle || !_vehicleDummy->SteersOn(Axis2D::Y)) return;
    const VehicleSettings& settings = *VehicleSettings::def();
    const engine::Vec3 position = _body->position();
    float slide = enabled ? slideControlController->delta() : 0;
    engine::Vec3 velocity = _body->velocity();
    // Pulls towards x 0, harder the farther out, even while steering is disabled: at x 0.5 the
    // goal is -5, and with dt 0.02 a velocity of 0 becomes -1.
    if (_vehicleDummy->centeringOnX())
        velocity.x = engine::Math::Lerp(velocity.x, -CenteringPull * position.x, dt * CenteringResponse);
    velocity.y = enabled ? engine::Math::Lerp(velocity.y, settings.slideSpeedY * slide, dt * Response) : 0;

    // Tests where this step would end, not where the body is now. At height 5.95, velocity 4 and
    // dt 0.02 the result is 6.03, so an upper altitude of 6 already turns the velocity to -5.
    const float height = position.y + velocity.y * dt;
    if (const bool above = height > _airVehicle->upperAltitude(); above || height < _airVehicle->lowerAltitude()) {
        // The vehicle is shown no slide while it is being pushed back, whatever the player does.
        slide = 0;
        velocity.y = above ? -BackIntoBandSpeed : BackIntoBandSpeed;
    }
    // Has to stay after the band check, so that the push back obeys the limit too.
    velocity.y = engine::Math::Clamp(velocity.y, -settings.maxVelY, settings.maxVelY);
    _body->setVelocity(velocity);
    if (_slideYVehicle) _slideYVehicle->SlideY(dt, slide);
}

}  // namespace rollcall
