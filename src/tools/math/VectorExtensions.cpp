#include "tools/math/VectorExtensions.h"

namespace rollcall {

using engine::Vec3;

float VectorExtensions::Fast(float angle) {
    if (angle > 360) angle = std::fmod(angle, 360.0f);
    return angle > 180 ? angle - 360 : angle;
}

Vec3 VectorUtils::Random(Vec3 min, Vec3 max) {
    return {engine::Random::Range(min.x, max.x), engine::Random::Range(min.y, max.y),
            engine::Random::Range(min.z, max.z)};
}

Vec3 VectorUtils::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    return pivot + engine::Math::Euler(angles) * (point - pivot);
}

std::optional<Vec3> VectorUtils::LinePlaneIntersection(Vec3 planePosition, Vec3 lineOrigin, Vec3 lineDirection) {
    constexpr float LeastDescent = 0.00001f;
    if (lineDirection.y >= -LeastDescent) return std::nullopt;
    return lineOrigin + lineDirection * ((planePosition.y - lineOrigin.y) / lineDirection.y);
}

int RandomUtils::Sign() {
    return engine::Random::Value() > 0.5f ? -1 : 1;
}

Vec3 RandomUtils::RandomVector(float min, float max) {
    return VectorUtils::Random(Vec3(min), Vec3(max));
}

}  // namespace rollcall
