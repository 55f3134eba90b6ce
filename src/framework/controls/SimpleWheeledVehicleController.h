/*
 * Stores two clamped inputs and, at each physics step, scales them by the maxima and writes them
 * to the wheels of the axles flagged for steering or motor. Both maxima start at 0, so the vehicle
 * stays undriven until they are set.
 */
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/inject/Phases.h"
#include "engine/physics/WheelCollider.h"

namespace rollcall {

// Drives wheel colliders from an accelerator and a steering value, each from -1 to 1.
class SimpleWheeledVehicleController : public engine::Injectable, public engine::IFixedTickable {
public:
    struct AxleInfo {
        engine::WheelCollider* leftWheel = nullptr;
        engine::WheelCollider* rightWheel = nullptr;
        bool motor = false;
        bool steering = false;
    };

    float accelerator() const { return _accelerator; }
    void setAccelerator(float value) { _accelerator = engine::Math::Clamp(value, -1.0f, 1.0f); }
    float steering() const { return _steering; }
    void setSteering(float value) { _steering = engine::Math::Clamp(value, -1.0f, 1.0f); }

    // Both wheels of a flagged axle must be set, as they are used without a null check. The torque
    // is per wheel, not shared out. With a maxSteeringAngle of 30, a steering of -0.5 gives -15.
    void FixedTick() override {
        for (const AxleInfo& axle : axleInfos) {
            for (engine::WheelCollider* wheel : {axle.leftWheel, axle.rightWheel}) {
                if (axle.steering) wheel->setSteerAngle(maxSteeringAngle * _steering);
                if (axle.motor) wheel->setMotorTorque(maxMotorTorque * _accelerator);
            }
        }
    }

    std::vector<AxleInfo> axleInfos;
    float maxMotorTorque = 0;
    float maxSteeringAngle = 0;

private:
    float _accelerator = 0;
    float _steering = 0;
};

}  // namespace rollcall
