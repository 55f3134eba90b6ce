/*
 * Acts as a sprung wheel by casting a ray down from its hub in each physics step and pushing the
 * nearest Rigidbody at or above it. Suspension, drive and sideways hold end up in one force at the
 * hub.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void WheelCollider::Describe(Fields& f) {
    f("_radius", _radius)("_suspensionDistance", _suspensionDistance);
    f("_spring", _spring)("_damper", _damper)("_grip", _grip);
}

void WheelCollider::Verify() {
    if (_radius <= 0) throw ContentError("_radius must be above 0");
}

void WheelCollider::OnPhysicsStep() {
    constexpr float SlipStiffness = 4;  // sideways push for each unit of slip and of mass

    Rigidbody* body = GetComponentInParent<Rigidbody>();
    if (!body) return;
    const Vec3 hub = transform().position();
    const Vec3 up = transform().up();
    const float reach = _radius + _suspensionDistance;
    const auto hits = Physics::RaycastAll({hub, -up}, reach, Layers::Touching(object().layer()), Triggers::Ignore);
    // Hits come nearest first, so this finds the closest ground that isn't part of the vehicle
    // itself.
    const auto ground =
        std::ranges::find_if(hits, [body](const CastHit& hit) { return hit.collider->attachedRigidbody() != body; });
    if (ground == hits.end()) return;

    const Vec3 velocity = body->PointVelocity(hub);
    // With spring 100, reach 0.5 and ground at 0.4, the support is 10 before damping. Below, it is
    // cut off at 0 so that the suspension never pulls the body down.
    const float support = _spring * (reach - ground->distance) - _damper * glm::dot(velocity, up);
    const float load = std::max(support, 0.0f) * body->mass();

    const Vec3 heading = Math::AngleAxis(_steerAngle, up) * transform().forward();
    const Vec3 side = Math::Normalized(glm::cross(ground->normal, heading));
    const Vec3 drive = glm::cross(side, ground->normal) * _motorTorque / _radius;
    const Vec3 hold = -side * glm::dot(velocity, side) * SlipStiffness * body->mass();
    // Drive and hold share one grip limit, so hard driving leaves less to stop a sideways slide,
    // and a wheel without load has neither.
    body->AddForceAtPosition(up * load + Math::ClampMagnitude(drive + hold, 0, load * _grip), hub, ForceMode::Force);
}

}  // namespace engine
