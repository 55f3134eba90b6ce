/*
 * Turns authored shapes into world-space volumes and keeps the Simulation informed of them.
 * Enabling a collider adds it and disabling removes it; in between, setters mark its occupant as
 * changed. Box, sphere and capsule share one form, a box of half extents rounded by a radius, so
 * queries need no case for each shape.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/world/Simulation.h"

namespace engine {

void Collider::Describe(Fields& f) {
    f("_center", _center)("_isTrigger", _isTrigger)("_friction", _friction);
}

Rigidbody* Collider::attachedRigidbody() const {
    const Mover* mover = Service<Simulation>().colliders().MoverAbove(transform());
    return mover ? &mover->body : nullptr;
}

Bounds Collider::bounds() const {
    return volume().bounds();
}

void Collider::OnEnable() {
    Service<Simulation>().Add(*this);
}

void Collider::OnDisable() {
    if (_occupant) Service<Simulation>().Remove(*_occupant);
}

void Collider::NoteChange() {
    if (_occupant) _occupant->changed = true;
}

void BoxCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("_size", _size);
}

Volume BoxCollider::volume() const {
    const Transform& place = transform();
    // Extents are half sizes and must not be negative, even under a mirroring scale: size 2 at
    // scale -3 gives 3.
    return {place.TransformPoint(center()), place.rotation(), glm::abs(_size * place.worldScale()) * 0.5f};
}

void SphereCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("_radius", _radius);
}

Volume SphereCollider::volume() const {
    const Vec3 radii = glm::abs(transform().worldScale() * _radius);
    return Volume::Sphere(transform().TransformPoint(center()), std::max({radii.x, radii.y, radii.z}));
}

void CapsuleCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("_radius", _radius)("_height", _height)("_direction", _direction);
}

Volume CapsuleCollider::volume() const {
    const int along = static_cast<int>(_direction);
    const Vec3 scale = glm::abs(transform().worldScale());
    // The remainder picks the two axes across the capsule: for Y, which is 1, these are 2 and 0.
    const float radius = std::abs(_radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The height includes both caps: height 2 with radius 0.5 leaves a half axis of 0.5. One too
    // short for its caps becomes a ball.
    const float halfAxis = std::max(0.0f, _height * scale[along] / 2 - radius);

    Quat rotation = transform().rotation();
    // The axis is laid along Y, so X and Z need a quarter turn.
    if (_direction != Direction::Y) rotation *= Math::AngleAxis(90, _direction == Direction::X ? Forward : Right);
    return {transform().TransformPoint(center()), rotation, Up * halfAxis, radius};
}

}  // namespace engine
