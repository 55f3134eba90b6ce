/*
 * Loads the propeller fliers' tuning and animates them from the vertical steering.
 */
#include "gameplay/vehicles/AirVehicles.h"

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {

void AirVehicleWithPropellers::Describe(engine::Fields& f) {
    VehicleDummy::Describe(f);
    f("_propellers", _propellers)("_propellerSpeed", _propellerSpeed).required("_maxAltitude", _maxAltitude);
}

void AirVehicleWithPropellers::SlideY(float deltaTime, float deltaY) {
    TiltX(transform(), deltaTime, deltaY);
    // Scaling by the frame time keeps the spin independent of the frame rate: 360 degrees per
    // second over 0.02 seconds turns a propeller by 7.2 degrees.
    for (engine::Transform* propeller : _propellers) propeller->Rotate(engine::Up, _propellerSpeed * deltaTime);
}

}  // namespace rollcall
