#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// A sprung wheel that carries, drives and steers the loose Rigidbody above it. It hangs straight down from its object.
// Authored: _radius (0.5), _suspensionDistance (0.3), _spring (50) and _damper (4), both per unit of the body's mass,
// _grip (1: the most it can push along the ground, as a share of its load).
class WheelCollider final : public Component {
public:
    void Describe(Fields& f) override;
    void Verify() override;

    void setMotorTorque(float torque) { _motorTorque = torque; }
    // In degrees; positive turns right.
    void setSteerAngle(float degrees) { _steerAngle = degrees; }

private:
    void OnPhysicsStep() override;

    float _radius = 0.5f;
    float _suspensionDistance = 0.3f;
    float _spring = 50;
    float _damper = 4;
    float _grip = 1;
    float _motorTorque = 0;
    float _steerAngle = 0;
};

}  // namespace engine
