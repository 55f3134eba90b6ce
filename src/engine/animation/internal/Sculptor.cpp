/*
 * Turns joints into triangles by laying rings of vertices and joining each to the one before.
 * BeginShape must come first, as it fixes the side count, the unit circle and the first side
 * direction; OpenEnd then sets a pole, AddRing continues from whatever _previous names, and
 * CloseEnd seals the last ring with a second pole. A tube puts curved segments between its two
 * ends, a ball has none, and a patch bypasses the rings with a fan of its own.
 */
#include "engine/animation/internal/Sculptor.h"

namespace engine {
namespace {

// How far, in pixels, an outline may fall short of the true curve.
constexpr float Tolerance = 0.8f;
constexpr int MinSides = 4;
constexpr int MaxPiecesPerSegment = 4;
// The share of a segment that leads into a distinct elbow, and into a true arc.
constexpr float ElbowHandle = 0.14f;
constexpr float ArcHandle = 0.35f;
// Keeps a patch clear of the ball that it lies on.
constexpr float PatchLift = 1.015f;

Vec3 DirectionOr(Vec3 v, Vec3 fallback) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : fallback;
}

// Expects a unit axis. Right serves unless the axis lies near X, where the cross product would
// shrink towards zero.
Vec3 Perpendicular(Vec3 axis) {
    return glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.7f ? Right : Up));
}

// The direction at `at` of the circle through the three points.
Vec3 TangentThrough(Vec3 before, Vec3 at, Vec3 after, Vec3 fallback) {
    // Each direction is weighted by the other's length, so the shorter side counts more: going 1
    // along X and then 3 along Y gives (3, 1, 0) before normalising.
    const Vec3 in = at - before, out = after - at;
    return DirectionOr(Math::Normalized(in) * glm::length(out) + Math::Normalized(out) * glm::length(in), fallback);
}

// The direction at a tube's end, from that at the other end of its segment.
Vec3 EndTangent(Vec3 chord, Vec3 other, float roundness) {
    // The negated reflection mirrors the other tangent about the chord, which makes the segment a
    // symmetric arc: chord (0, 1, 0) and other (0.6, 0.8, 0) give (-0.6, 0.8, 0) at roundness 1.
    return DirectionOr(glm::mix(chord, -glm::reflect(other, chord), roundness), chord);
}

}  // namespace

void Sculptor::AddTube(std::span<const Posture::Joint> joints, float roundness) {
    const auto chordAfter = [&](size_t i) { return DirectionOr(joints[i + 1].position - joints[i].position, Up); };
    const auto tangentAt = [&](size_t i) {
        return TangentThrough(joints[i - 1].position, joints[i].position, joints[i + 1].position, chordAfter(i));
    };

    const size_t last = joints.size() - 1;
    // With only two joints there is no inner one to take a tangent from, and tangentAt(1) would
    // read past the end.
    Vec3 leaving = last > 1 ? EndTangent(chordAfter(0), tangentAt(1), roundness) : chordAfter(0);
    BeginShape(std::max(joints.front().radius, joints.back().radius), leaving);
    const int endSteps = (static_cast<int>(_sides) + 2) / 4;

    OpenEnd(joints.front(), leaving, endSteps);
    for (size_t i = 1; i <= last; ++i) {
        const Vec3 arriving = i < last ? tangentAt(i) : EndTangent(chordAfter(i - 1), leaving, roundness);
        AddSegment(joints[i - 1], joints[i], leaving, arriving, roundness);
        leaving = arriving;
    }
    CloseEnd(joints.back(), leaving, endSteps);
}

void Sculptor::AddBall(const Posture::Joint& ball, Quat rotation) {
    const Vec3 axis = rotation * Up;
    BeginShape(ball.radius * 1.5f, axis);  // a corner shows sooner on a ball than on a tube
    // Four sides would give one step, a bare octahedron, so a ball has at least one more ring in
    // each half.
    const int steps = std::max(2, (static_cast<int>(_sides) + 2) / 4);
    OpenEnd(ball, axis, steps);
    CloseEnd(ball, axis, steps);
}

void Sculptor::AddPatch(const Posture::Joint& ball, Quat rotation, std::span<const Vec2> outline) {
    const auto first = static_cast<std::uint32_t>(_mesh->vertices.size());
    for (const Vec2& degrees : outline) {
        const Vec2 sine = glm::sin(degrees * Math::DegToRad), cosine = glm::cos(degrees * Math::DegToRad);
        const Vec3 normal = rotation * Vec3(sine.x * cosine.y, sine.y, cosine.x * cosine.y);
        const std::uint32_t index = AddVertex(ball.position + normal * ball.radius * PatchLift, normal);
        if (index >= first + 2) AddTriangle(first, index - 1, index);
    }
}

void Sculptor::BeginShape(float radius, Vec3 axis) {
    // The gap between a circle of radius r and its n-sided outline is about r * pi² / (2n²),
    // solved here for n. A radius of 10 pixels gives 7.85, so 8 sides.
    const float sides = Math::Pi * std::sqrt(std::max(radius * _pixelsPerUnit, 0.0f) / (2 * Tolerance));
    _sides = static_cast<std::uint32_t>(Math::Clamp<float>(std::round(sides), MinSides, MaxSides));
    for (std::uint32_t i = 0; i < _sides; ++i) {
        const float angle = 2 * Math::Pi * static_cast<float>(i) / static_cast<float>(_sides);
        _circle[i] = {std::cos(angle), std::sin(angle)};
    }
    _side = Perpendicular(axis);
}

// A cubic Bézier curve, without its first ring.
void Sculptor::AddSegment(const Posture::Joint& from, const Posture::Joint& to, Vec3 leaving, Vec3 arriving,
                          float roundness) {
    const float length = glm::distance(from.position, to.position);
    const float handle = length * glm::mix(ElbowHandle, ArcHandle, roundness);
    const Vec3 a = from.position, b = a + leaving * handle, d = to.position, c = d - arriving * handle;

    const float bulge = glm::distance(leaving, arriving) * length / 8 * _pixelsPerUnit;
    // The bulge is roughly the height of the arc over its chord, in pixels. Doubling the pieces
    // quarters the error, hence the root: a right-angle turn over 20 pixels bulges 3.5, which
    // takes 3 pieces, and a straight segment takes 1.
    const int pieces = std::clamp(static_cast<int>(std::ceil(std::sqrt(bulge / Tolerance))), 1, MaxPiecesPerSegment);
    for (int i = 1; i < pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        const Vec3 bc = glm::mix(b, c, t);
        // Last step of de Casteljau's construction: the point lies between these two, and their
        // difference gives the direction there.
        const Vec3 early = glm::mix(glm::mix(a, b, t), bc, t), late = glm::mix(bc, glm::mix(c, d, t), t);
        AddRing({glm::mix(early, late, t), glm::mix(from.radius, to.radius, t)}, DirectionOr(late - early, arriving));
    }
    AddRing(to, arriving);
}

void Sculptor::AddRing(const Posture::Joint& joint, Vec3 axis, float latitude) {
    // Drops the part of the old side along the new axis, so consecutive rings start at nearly the
    // same angle.
    _side = DirectionOr(_side - axis * glm::dot(_side, axis), Perpendicular(axis));
    const float width = std::cos(latitude);
    const Vec3 x = _side * width, y = glm::cross(axis, _side) * width, lift = axis * std::sin(latitude);

    const auto ring = static_cast<std::uint32_t>(_mesh->vertices.size());
    for (std::uint32_t i = 0; i < _sides; ++i) {
        const Vec3 normal = x * _circle[i].x + y * _circle[i].y + lift;
        AddVertex(joint.position + normal * joint.radius, normal);

        const std::uint32_t next = i + 1 < _sides ? i + 1 : 0;
        AddTriangle(_previousIsPole ? _previous : _previous + i, ring + next, ring + i);
        if (!_previousIsPole) AddTriangle(_previous + i, _previous + next, ring + next);
    }
    _previous = ring;
    _previousIsPole = false;
}

void Sculptor::OpenEnd(const Posture::Joint& joint, Vec3 axis, int steps) {
    _previous = AddVertex(joint.position - axis * joint.radius, -axis);
    _previousIsPole = true;
    // Two steps give rings at -45 and 0 degrees. The widest ring is laid here and CloseEnd starts
    // beyond it, so it is not doubled.
    for (int i = 1 - steps; i <= 0; ++i)
        AddRing(joint, axis, Math::Pi / 2 * static_cast<float>(i) / static_cast<float>(steps));
}

void Sculptor::CloseEnd(const Posture::Joint& joint, Vec3 axis, int steps) {
    for (int i = 1; i < steps; ++i)
        AddRing(joint, axis, Math::Pi / 2 * static_cast<float>(i) / static_cast<float>(steps));
    const std::uint32_t pole = AddVertex(joint.position + axis * joint.radius, axis);
    for (std::uint32_t i = 0; i < _sides; ++i) AddTriangle(_previous + i, _previous + (i + 1) % _sides, pole);
}

std::uint32_t Sculptor::AddVertex(Vec3 position, Vec3 normal) {
    _mesh->vertices.push_back({position, normal, {}, _color});
    return static_cast<std::uint32_t>(_mesh->vertices.size() - 1);
}

void Sculptor::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    for (const std::uint32_t index : {a, b, c}) _mesh->indices.push_back(index);
}

}  // namespace engine
