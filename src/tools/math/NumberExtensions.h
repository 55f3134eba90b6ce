#pragma once

#include <algorithm>
#include <string_view>

#include "engine/core/Math.h"

namespace rollcall {

// A range given as a vector runs from its x to its y.
namespace NumberExtensions {

constexpr int Clamp(int v, int min, int max) {
    return engine::Math::Clamp(v, min, max);
}
inline int Clamp(int v, engine::IVec2 minMax) {
    return Clamp(v, minMax.x, minMax.y);
}
inline float Clamp(float v, engine::Vec2 minMax) {
    return engine::Math::Clamp(v, minMax.x, minMax.y);
}

// Wraps any number, a negative one too, into 0 to length - 1. With no length to wrap into it gives 0.
int Repeat(int t, int length);
// The same, moving on by one for every `step` values.
int Repeat(int value, int length, int step);

// The result never leaves the output range.
inline float Remap(float num, float inStart, float inEnd, float outStart, float outEnd) {
    return engine::Math::Remap(num, inStart, inEnd, outStart, outEnd);
}
inline float Remap(float num, engine::Vec2 input, float outStart, float outEnd) {
    return Remap(num, input.x, input.y, outStart, outEnd);
}
inline float Remap(float num, float inStart, float inEnd, engine::Vec2 output) {
    return Remap(num, inStart, inEnd, output.x, output.y);
}
inline float Remap(float num, engine::Vec2 input, engine::Vec2 output) {
    return Remap(num, input, output.x, output.y);
}

inline float Abs(float value) {
    return std::abs(value);
}
inline float DistanceTo(float a, float b) {
    return std::abs(a - b);
}
// 0 counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

// Both ends count, in either order.
template <class T>
constexpr bool IsBetweenRange(T value, T value1, T value2) {
    return std::min(value1, value2) <= value && value <= std::max(value1, value2);
}

constexpr bool ToBool(int value) {
    return value > 0;
}
constexpr int ToInt(bool value) {
    return value ? 1 : 0;
}
inline int FloorToInt(float t) {
    return engine::Math::RoundToInt(std::floor(t));
}

// To the nearest multiple; halves go to the even one.
int RoundToNearestInt(float num, int nearest);
float RoundToNearestFloat(float num, float nearest);

}  // namespace NumberExtensions

enum class MathOperation { Add, Sub, Multiply, Divide };

constexpr std::string_view EnumNames(MathOperation) {
    return "Add Sub Multiply Divide";
}

// Arithmetic whose operator is authored. Dividing by 0 throws a std::domain_error.
namespace MathOperations {

int Do(MathOperation operation, int a, int b);
float Do(MathOperation operation, float a, float b);

}  // namespace MathOperations
}  // namespace rollcall
