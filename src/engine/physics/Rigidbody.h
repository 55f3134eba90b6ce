#pragma once

#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct Mover;

// Moves its object, with the solid colliders at and below it as its shape. It is one of three kinds:
//  - kinematic: only code moves it, and it costs next to nothing while it stands still;
//  - driven (dynamic, rotation frozen): it follows its velocity and slides without friction along whatever is solid,
//    over seams and lips of up to 0.1. It shoves loose bodies aside, and they never slow it down;
//  - loose (dynamic, free to turn): it tumbles, bounces and goes to sleep.
//
// Inside a physics step its transform holds the true pose; outside, the pose that is drawn, between the last two
// steps. Setting the transform teleports the body. A kinematic body moved from a fixed tick is drawn smoothly too.
// Authored: _mass (1), _isKinematic, _useGravity (true), _freezeRotation, _interpolate (true).
class Rigidbody final : public Component, public Body {
public:
    void Describe(Fields& f) override;
    void Verify() override;

    float mass() const override { return _mass; }
    bool isKinematic() const override { return _isKinematic; }
    void setKinematic(bool isKinematic);
    bool useGravity() const { return _useGravity; }
    void setUseGravity(bool useGravity) { _useGravity = useGravity; }
    bool freezeRotation() const { return _freezeRotation; }
    void setFreezeRotation(bool freezeRotation) { _freezeRotation = freezeRotation; }
    bool interpolate() const { return _interpolate; }

    Vec3 position() const override { return transform().position(); }
    Vec3 centerOfMass() const override;
    // Moves it at once. Unlike a teleport, the move meets every trigger on the way.
    void MovePosition(Vec3 position);

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    float gyrationRadius() const override;

    float _mass = 1;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _freezeRotation = false;
    bool _interpolate = true;
    Mover* _mover = nullptr;
};

}  // namespace engine
