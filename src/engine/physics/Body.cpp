#include "engine/physics/Body.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// Faster than this, a tumbling brick is a blur and the solver loses track of its corners.
constexpr float FastestSpin = 12;

}  // namespace

void Body::setVelocity(Vec3 velocity) {
    if (!isKinematic()) _velocity = velocity;
}

void Body::setAngularVelocity(Vec3 angularVelocity) {
    if (!isKinematic() && gyrationRadius() > 0)
        _angularVelocity = Math::ClampMagnitude(angularVelocity, 0, FastestSpin);
}

Vec3 Body::PointVelocity(Vec3 point) const {
    return _velocity + glm::cross(_angularVelocity, point - centerOfMass());
}

void Body::AddForce(Vec3 force, ForceMode mode) {
    setVelocity(_velocity + VelocityChange(force, mode));
}

void Body::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    AddForce(force, mode);
    const float radius = gyrationRadius();
    if (radius <= 0) return;
    const Vec3 turn = glm::cross(point - centerOfMass(), VelocityChange(force, mode));
    setAngularVelocity(_angularVelocity + turn / (radius * radius));
}

void Body::AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier, ForceMode mode) {
    const Vec3 center = centerOfMass();
    const float distance = glm::distance(center, origin);
    if (distance >= radius) return;

    Vec3 direction = Math::Normalized(center - origin + Up * upwardsModifier);
    if (direction == Vec3(0)) direction = Up;
    // The blast strikes the side that faces it, which is off the line of the push.
    const Vec3 struck = center + Math::Normalized(origin - center) * gyrationRadius() / 2.0f;
    AddForceAtPosition(direction * force * (1 - distance / radius), struck, mode);
}

Vec3 Body::VelocityChange(Vec3 force, ForceMode mode) const {
    return mode == ForceMode::Force ? force * Time::fixedDeltaTime() / mass() : force;
}

}  // namespace engine
