/*
 * Spins the wheel seats of a steered vehicle, to which two of the classes add a bank or a yaw of
 * the body.
 */
#include "gameplay/vehicles/WheelVehicles.h"

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"
#include "gameplay/characters/Character.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "gameplay/vehicles/VehicleDummySpot.h"

namespace rollcall {

void WheelVehicleDummy::Describe(engine::Fields& f) {
    VehicleDummy::Describe(f);
    f("_wheels", _wheels)("_torque", _torque);
}

// The slide is ignored, so wheels spin at the same rate whichever way the vehicle steers: at 720
// degrees per second, a step of 0.02 s turns them by 14.4 degrees.
void WheelVehicleDummy::SlideX(float deltaTime, float) {
    for (VehicleDummySpot* wheel : _wheels) {
        const Character* character = wheel->character();
        if (character && character->captureCompleted) wheel->transform().Rotate(engine::Right, _torque * deltaTime);
    }
}

void BankingWheelVehicleDummy::SlideX(float deltaTime, float deltaX) {
    WheelVehicleDummy::SlideX(deltaTime, deltaX);
    TiltZ(transform(), deltaTime, deltaX);
}

void TwoRowWheelVehicleDummy::SlideX(float deltaTime, float deltaX) {
    WheelVehicleDummy::SlideX(deltaTime, deltaX);
    TurnY(transform(), deltaTime, deltaX);
}

}  // namespace rollcall
