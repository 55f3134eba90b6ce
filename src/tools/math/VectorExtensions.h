#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace rollcall {

namespace VectorExtensions {

// Each gives a copy with one component replaced.
[[nodiscard]] inline engine::Vec2 SetX(engine::Vec2 v, float x) {
    return {x, v.y};
}
[[nodiscard]] inline engine::Vec2 SetY(engine::Vec2 v, float y) {
    return {v.x, y};
}
[[nodiscard]] inline engine::Vec3 SetX(engine::Vec3 v, float x) {
    return {x, v.y, v.z};
}
[[nodiscard]] inline engine::Vec3 SetY(engine::Vec3 v, float y) {
    return {v.x, y, v.z};
}
[[nodiscard]] inline engine::Vec3 SetZ(engine::Vec3 v, float z) {
    return {v.x, v.y, z};
}

// These take the vector as the range from its x to its y. A whole-number draw never gives y.
inline float RandomXY(engine::Vec2 v) {
    return engine::Random::Range(v.x, v.y);
}
inline int RandomXY(engine::IVec2 v) {
    return engine::Random::Range(v.x, v.y);
}
inline float LerpXY(engine::Vec2 v, float t) {
    return engine::Math::Lerp(v.x, v.y, t);
}
inline float RemapInXY(engine::Vec2 v, float oMin, float oMax, float value) {
    return engine::Math::Remap(value, v.x, v.y, oMin, oMax);
}
inline float RemapOutXY(engine::Vec2 v, float iMin, float iMax, float value) {
    return engine::Math::Remap(value, iMin, iMax, v.x, v.y);
}

inline engine::Vec2 Abs(engine::Vec2 v) {
    return glm::abs(v);
}
inline engine::Vec3 Abs(engine::Vec3 v) {
    return glm::abs(v);
}

// A positive angle the short way round: 270 gives -90. A negative one stays as it is.
float Fast(float angle);
inline engine::Vec2 Fast(engine::Vec2 v) {
    return {Fast(v.x), Fast(v.y)};
}
inline engine::Vec3 Fast(engine::Vec3 v) {
    return {Fast(v.x), Fast(v.y), Fast(v.z)};
}

inline bool AnyLessThan(engine::Vec3 v, float value) {
    return v.x < value || v.y < value || v.z < value;
}
inline bool AnyGreaterThan(engine::Vec3 v, float value) {
    return v.x > value || v.y > value || v.z > value;
}
inline bool AllLessThan(engine::Vec3 v, float value) {
    return v.x < value && v.y < value && v.z < value;
}
inline bool AllGreaterThan(engine::Vec3 v, float value) {
    return v.x > value && v.y > value && v.z > value;
}
inline bool AnyXZGreaterThan(engine::Vec3 v, float value) {
    return v.x > value || v.z > value;
}

}  // namespace VectorExtensions

namespace VectorUtils {

// Each component between the matching two.
engine::Vec3 Random(engine::Vec3 min, engine::Vec3 max);
engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Vec3 angles);
// Where a line that points downward meets the level plane through `planePosition`; nothing for any other line.
std::optional<engine::Vec3> LinePlaneIntersection(engine::Vec3 planePosition, engine::Vec3 lineOrigin,
                                                  engine::Vec3 lineDirection);

}  // namespace VectorUtils

namespace RandomUtils {

// 1 or -1.
int Sign();
engine::Vec3 RandomVector(float min = 0, float max = 360);

}  // namespace RandomUtils

namespace ColorExtensions {

[[nodiscard]] constexpr engine::Color SetAlpha(engine::Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace ColorExtensions
}  // namespace rollcall
