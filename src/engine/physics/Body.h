#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class ForceMode {
    Force,           // acts for one physics step
    VelocityChange,  // whatever the mass
};

// What can be pushed: a Rigidbody, or a limb of a Ragdoll. A push shows in the velocity at once.
class Body {
public:
    virtual ~Body() = default;

    // In world space.
    virtual Vec3 position() const = 0;
    virtual Vec3 centerOfMass() const { return position(); }
    virtual float mass() const = 0;
    virtual bool isKinematic() const { return false; }

    // A kinematic body has no velocity and ignores pushes.
    Vec3 velocity() const { return _velocity; }
    void setVelocity(Vec3 velocity);
    // In radians per second about each world axis.
    Vec3 angularVelocity() const { return _angularVelocity; }
    void setAngularVelocity(Vec3 angularVelocity);
    Vec3 PointVelocity(Vec3 point) const;

    void AddForce(Vec3 force, ForceMode mode);
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode);
    // Fades linearly to nothing at the radius, and sets the body tumbling. It pushes as if it came from
    // `upwardsModifier` further down.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier, ForceMode mode);

protected:
    // How far from its centre its mass lies, which decides how readily it is set spinning; 0 if it cannot turn.
    virtual float gyrationRadius() const = 0;
    void Halt() { _velocity = _angularVelocity = Vec3(0); }

private:
    friend class SolverBody;

    Vec3 VelocityChange(Vec3 force, ForceMode mode) const;

    Vec3 _velocity;
    Vec3 _angularVelocity;
};

}  // namespace engine
