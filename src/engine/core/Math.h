#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// X is right, Y up, Z forward. Angles are degrees. Vectors start as zero, rotations and matrices as the identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};

// Authored as "#rrggbb", "#rrggbbaa" or three or four numbers from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

struct Rect {
    Vec2 min, size;

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max().x && p.y <= max().y; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// An axis-aligned box; the extents are half its size.
struct Bounds {
    Vec3 center, extents;

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    void Encapsulate(Vec3 point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }
    void Encapsulate(const Bounds& other);
    // The smallest axis-aligned box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

// Unlike std::clamp, this accepts a minimum above the maximum.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// Where the value lies between the two, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
inline float Remap(float value, float inFrom, float inTo, float outFrom, float outTo) {
    return Lerp(outFrom, outTo, InverseLerp(inFrom, inTo, value));
}

// Wraps into [0, length]; 0 for a length of 0.
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shorter way round, from -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// Halves go to the even neighbour; what does not fit an int saturates.
int RoundToInt(double value);
double Round(double value, int decimals);

// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
Vec3 ClampMagnitude(Vec3 v, float min, float max);

// Euler angles are applied Z, then X, then Y, and read back in [0, 360).
Quat Euler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Math
}  // namespace engine
