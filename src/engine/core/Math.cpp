/*
 * Does the arithmetic for boxes, wrapped angles, rounding and rotations on top of glm. Callers
 * pass and receive degrees; radians appear only inside. The rotation builders take directions
 * through Normalized and rely on its zero result to notice input without a direction, where they
 * fall back instead of dividing by almost nothing.
 */
#include "engine/core/Math.h"

#include <limits>

namespace engine {

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

// Adds up the absolute matrix columns weighted by the extents, which spares transforming eight
// corners. A box with extents of 1 turned by 45 degrees about Y gets 0.707 + 0.707 = 1.414 along X
// and Z.
Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds result{Vec3(matrix * Vec4(center, 1)), {}};
    for (int axis = 0; axis < 3; ++axis) result.extents += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return result;
}

namespace Math {
namespace {

constexpr float Tiny = 1e-5f;

// Rounding noise just below zero must not read as 360.
float WrapDegrees(float radians) {
    const float degrees = radians * RadToDeg;
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

// Expects a unit vector. Crossing with Forward would come out near zero for a vector almost along
// Z, so Up takes over there.
Vec3 AnyPerpendicular(Vec3 v) {
    return Normalized(glm::cross(std::abs(v.z) < 0.9f ? Forward : Up, v));
}

}  // namespace

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap upwards: -30 with a length of 360 gives -30 + 360 = 330.
    // The clamp catches rounding errors at the ends.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// Runs up and back down over twice the length: 4 with a length of 3 gives 3 - |4 - 3| = 2.
float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
// -20.
float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(Clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

double Round(double value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    return std::nearbyint(value * unit) / unit;
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > Tiny ? v / length : Vec3();
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec3 ClampMagnitude(Vec3 v, float min, float max) {
    const float length = glm::length(v);
    return length > 0 ? v / length * Clamp(length, min, max) : v;
}

// The rightmost factor acts first. ToEuler takes the matrix apart on the assumption of this order,
// so the two must change together.
Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * DegToRad;
    return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Right) * glm::angleAxis(radians.z, Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float cosX = std::hypot(m[2][0], m[2][2]);
    const float x = std::atan2(-m[2][1], cosX);
    // Looking straight up or down, Y and Z turn about the same axis; Y gets it all.
    if (cosX < 1e-4f) return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {WrapDegrees(x), WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DegToRad, unit);
}

// Forward is kept exactly and up only settles the roll. When up is parallel to forward, the cross
// product vanishes and the shortest turn from Forward is used.
Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3()) return FromToRotation(Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = glm::dot(a, b);
    if (cosine < Tiny - 1) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing this gives the half angle without trigonometry: at 90 degrees both parts have
    // length 1, so w becomes 0.707, the cosine of 45. For opposite vectors both vanish, hence the
    // half turn above. A zero vector ends up as the identity.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

// Scales the rotated axes, so a point is scaled first, then rotated, then moved.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Math
}  // namespace engine
