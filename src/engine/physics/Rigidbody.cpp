/*
 * Ties a body to the Simulation, which it joins when enabled and leaves when disabled. It also
 * supplies the centre of mass and gyration radius from which Body works out how a push turns it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/physics/internal/world/Simulation.h"

namespace engine {

void Rigidbody::Describe(Fields& f) {
    f("_mass", _mass)("_isKinematic", _isKinematic)("_useGravity", _useGravity);
    f("_freezeRotation", _freezeRotation)("_interpolate", _interpolate);
}

void Rigidbody::Verify() {
    if (_mass <= 0) throw ContentError("_mass must be above 0");
}

void Rigidbody::setKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    // Halt clears the velocities directly; setVelocity would do nothing now that the body is
    // kinematic.
    if (isKinematic) Halt();
}

Vec3 Rigidbody::centerOfMass() const {
    if (!_mover || !_mover->solverBody) return position();
    return position() + transform().rotation() * _mover->offset.Inverse().position;
}

void Rigidbody::MovePosition(Vec3 position) {
    // Measured before the transform moves, as the difference would be zero afterwards.
    if (_mover) _mover->motion += position - transform().position();
    transform().setPosition(position);
}

void Rigidbody::OnEnable() {
    Service<Simulation>().Add(*this);
}

void Rigidbody::OnDisable() {
    Service<Simulation>().Remove(*_mover);
}

float Rigidbody::gyrationRadius() const {
    if (_freezeRotation) return 0;
    // The largest solid collider decides, and without one the body cannot be spun. A unit cube has
    // a half diagonal of 0.866, which gives about 0.476.
    float radius = 0;
    for (const Collider* collider : GetComponentsInChildren<Collider>()) {
        if (collider->isTrigger()) continue;
        const Volume volume = collider->volume();
        radius = std::max(radius, glm::length(volume.extents) + volume.radius);
    }
    // About right for a box and for a ball.
    return radius * 0.55f;
}

}  // namespace engine
