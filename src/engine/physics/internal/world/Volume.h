#pragma once

#include <optional>

#include "engine/physics/internal/world/Placement.h"

namespace engine {

// Every shape is a box with a rounded margin: a box has no radius, a sphere no extents, a capsule one extent, along Y.
struct Volume {
    Vec3 center;
    Quat rotation;
    Vec3 extents;
    float radius = 0;

    static Volume Sphere(Vec3 center, float radius) { return {center, {}, {}, radius}; }

    bool isRound() const { return extents.x == 0 && extents.z == 0; }
    // Of the largest ball that fits inside.
    float innerRadius() const { return std::min({extents.x, extents.y, extents.z}) + radius; }
    Bounds bounds() const;
    Volume Moved(Vec3 by) const { return {center + by, rotation, extents, radius}; }
    Placement pose() const { return {center, rotation}; }
    // The same volume, measured from that frame.
    Volume Within(const Placement& frame) const {
        const Quat back = glm::conjugate(frame.rotation);
        return {back * (center - frame.position), back * rotation, extents, radius};
    }
    // The point itself if it lies inside.
    Vec3 NearestPoint(Vec3 point) const;

    friend bool operator==(const Volume&, const Volume&) = default;
};

// The widest gap between two volumes. Moving the first along the normal opens it; it is negative where they overlap.
struct Gap {
    float width = 0;
    Vec3 normal;
};
Gap GapBetween(const Volume& a, const Volume& b);

struct Impact {
    float fraction = 0;  // of the motion
    Vec3 normal;         // away from the obstacle
};
// Where a moving volume first closes in on the obstacle to within the clearance. One that starts closer than that hits
// at once if it is closing in further, and not at all otherwise.
std::optional<Impact> Sweep(const Volume& moving, Vec3 motion, const Volume& obstacle, float clearance = 0);

inline bool Overlap(const Bounds& a, const Bounds& b) {
    const Vec3 apart = glm::abs(a.center - b.center) - a.extents - b.extents;
    return apart.x <= 0 && apart.y <= 0 && apart.z <= 0;
}

// All that the bounds pass through, and a margin.
inline Bounds Swept(const Bounds& bounds, Vec3 motion, float margin = 0) {
    return {bounds.center + motion * 0.5f, bounds.extents + glm::abs(motion) * 0.5f + margin};
}

}  // namespace engine
