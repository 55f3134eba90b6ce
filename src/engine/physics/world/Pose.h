/*
 * Rigid transforms that compose like matrices: `(a * b) * point` equals `a * (b * point)`, up to
 * rounding.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

// A position and a rotation.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 operator*(Vec3 local) const { return position + rotation * local; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
    // The conjugate undoes a rotation only while the quaternion has unit length, so this relies on
    // a normalised one.
    Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }

    friend bool operator==(const Pose&, const Pose&) = default;
};

inline Pose Blend(const Pose& from, const Pose& to, float t) {
    return {Math::Lerp(from.position, to.position, t),
            from.rotation == to.rotation ? to.rotation : Math::Slerp(from.rotation, to.rotation, t)};
}

}  // namespace engine
