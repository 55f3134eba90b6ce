#include "engine/physics/internal/world/Volume.h"

#include <limits>

namespace engine {
namespace {

constexpr float Touching = 1e-4f;

// The widest gap between the boxes along the fifteen axes that can separate them. It is exact for boxes that overlap
// or are about to; further apart it may fall short of the distance, which only makes a sweep take another turn.
Gap GapBetweenBoxes(const Volume& a, const Volume& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const Vec3 offset = a.center - b.center;

    Gap widest{std::numeric_limits<float>::lowest(), Up};
    const auto tryAxis = [&](Vec3 axis, float handicap) {
        const float apart = glm::dot(offset, axis);
        const float reach = glm::dot(glm::abs(axis * axesA), a.extents) + glm::dot(glm::abs(axis * axesB), b.extents);
        const float width = std::abs(apart) - reach;
        if (width > widest.width + handicap) widest = {width, apart < 0 ? -axis : axis};
    };
    // On a tie the obstacle's own faces win, so that rounding cannot tilt the normal of a flat floor.
    for (int i = 0; i < 3; ++i) tryAxis(axesB[i], 0);
    for (int i = 0; i < 3; ++i) tryAxis(axesA[i], Touching);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vec3 across = glm::cross(axesA[i], axesB[j]);
            if (const float length = glm::length(across); length > 0.01f) tryAxis(across / length, Touching);
        }
    }
    return widest;
}

// The shortest way from the box to the axis of a sphere or capsule.
Vec3 WayFromBox(const Volume& round, const Volume& box) {
    const Quat toBox = glm::conjugate(box.rotation);
    const Vec3 middle = toBox * (round.center - box.center);
    const Vec3 half = toBox * (round.rotation * round.extents);
    const auto wayAt = [&](float along) {
        const Vec3 point = middle + half * along;
        return point - glm::clamp(point, -box.extents, box.extents);
    };
    if (round.extents.y == 0) return box.rotation * wayAt(0);

    // The distance is convex along the axis, so its slope leads to the nearest point.
    float low = -1, high = 1;
    for (int i = 0; i < 20; ++i) {
        const float along = (low + high) / 2;
        (glm::dot(wayAt(along), half) > 0 ? high : low) = along;
    }
    return box.rotation * wayAt((low + high) / 2);
}

Gap GapBetweenCores(const Volume& a, const Volume& b) {
    if (a.isRound() || b.isRound()) {
        const Vec3 way = a.isRound() ? WayFromBox(a, b) : -WayFromBox(b, a);
        if (const float length = glm::length(way); length > Touching) return {length, way / length};
    }
    return GapBetweenBoxes(a, b);
}

}  // namespace

Bounds Volume::bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach(radius);
    for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * extents[i];
    return {center, reach};
}

Vec3 Volume::NearestPoint(Vec3 point) const {
    const Vec3 way = WayFromBox(Sphere(point, 0), *this);
    const float length = glm::length(way);
    return length <= radius ? point : point - way * (1 - radius / length);
}

Gap GapBetween(const Volume& a, const Volume& b) {
    Gap gap = GapBetweenCores(a, b);
    gap.width -= a.radius + b.radius;
    return gap;
}

// Nothing can be hit before the present gap is used up, so advance by that much and look again.
std::optional<Impact> Sweep(const Volume& moving, Vec3 motion, const Volume& obstacle, float clearance) {
    constexpr int MostTurns = 32;
    constexpr float Grazing = 1e-5f;
    constexpr float Arrived = 5 * Touching;

    float fraction = 0;
    for (int turn = 0; turn < MostTurns; ++turn) {
        const Gap gap = GapBetween(moving.Moved(motion * fraction), obstacle);
        const float closing = -glm::dot(motion, gap.normal);
        const float room = gap.width - clearance;
        const bool arrived = room <= Arrived;
        if (closing <= Grazing && (turn == 0 || !arrived)) return std::nullopt;
        if (arrived) return Impact{fraction, gap.normal};
        fraction += room / closing;
        if (fraction > 1) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine
