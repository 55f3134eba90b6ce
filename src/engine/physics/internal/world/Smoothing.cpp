/*
 * Blends a body's local pose between the two ends of its last step. Begin and End bracket the
 * step, Show may follow repeatedly, and Restore puts the end pose back and begins the next one. A
 * transform that no longer matches the last written pose was set by other code, and that pose
 * wins.
 */
#include "engine/physics/internal/world/Smoothing.h"

#include "engine/scene/Transform.h"

namespace engine {
namespace {

Placement LocalPose(const Transform& transform) {
    return {transform.localPosition(), transform.localRotation()};
}

void SetLocalPose(Transform& transform, const Placement& pose) {
    if (pose.position != transform.localPosition()) transform.setLocalPosition(pose.position);
    if (pose.rotation != transform.localRotation()) transform.setLocalRotation(pose.rotation);
}

}  // namespace

void Smoothing::Begin(const Transform& transform) {
    _from = _to = _written = LocalPose(transform);
    _parent = transform.parent();
    _showing = false;
}

void Smoothing::End(const Transform& transform) {
    if (transform.parent() != _parent) Begin(transform);
    _to = _written = LocalPose(transform);
}

void Smoothing::Show(Transform& transform, float fraction) {
    AdoptTeleport(transform);
    SetLocalPose(transform, Blend(_from, _to, fraction));
    // Read back, since AdoptTeleport compares exactly.
    _written = LocalPose(transform);
    _showing = true;
}

void Smoothing::Restore(Transform& transform) {
    AdoptTeleport(transform);
    SetLocalPose(transform, _to);
    Begin(transform);
}

void Smoothing::AdoptTeleport(const Transform& transform) {
    if (transform.parent() != _parent) return Begin(transform);
    const Placement now = LocalPose(transform);
    if (now.rotation != _written.rotation) _from.rotation = _to.rotation = now.rotation;
    // A step from 0 to 2 that a handler then shifts to 10 becomes 8 to 10; once Show has run, both
    // ends become 10.
    if (now.position == _written.position) return;
    // A contact handler that shifts a body takes the step's movement along, so that the body does not stutter.
    _from.position = _showing ? now.position : now.position - (_to.position - _from.position);
    _to.position = now.position;
}

}  // namespace engine
