/*
 * A rigid transform without scale, where a product applies its right-hand side first.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

// A position and a rotation.
struct Placement {
    Vec3 position;
    Quat rotation;

    Vec3 operator*(Vec3 local) const { return position + rotation * local; }
    Placement operator*(const Placement& local) const { return {*this * local.position, rotation * local.rotation}; }
    // The conjugate undoes a rotation only if that has unit length.
    Placement Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }

    friend bool operator==(const Placement&, const Placement&) = default;
};

// Equal rotations are handed back untouched, without a trip through Slerp and its rounding.
inline Placement Blend(const Placement& from, const Placement& to, float t) {
    return {Math::Lerp(from.position, to.position, t),
            from.rotation == to.rotation ? to.rotation : Math::Slerp(from.rotation, to.rotation, t)};
}

}  // namespace engine
