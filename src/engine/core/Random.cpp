/*
 * Derives all its numbers from one 64-bit state that Next advances and the other methods shape.
 * The functions in Random use the generator found as a service, so their callers share one
 * sequence and an extra draw shifts all that follow.
 */
#include "engine/core/Random.h"

#include "engine/Engine.h"

namespace engine {

// A counter run through a bit mixer: any seed, 0 included, is as good as another.
std::uint64_t RandomGenerator::Next() {
    // The increment is odd, so the state passes through all 2^64 values before it repeats.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // A float holds 24-bit integers exactly, and dividing by the largest one makes 1 reachable.
    constexpr float Largest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / Largest;
}

float RandomGenerator::Range(float min, float max) {
    return Math::Lerp(min, max, Value());
}

int RandomGenerator::Range(int min, int end) {
    if (end <= min) return min;
    // Counted in 64 bits, since the span from the lowest to the highest int overflows an int.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % choices));
}

// Slices of equal height have equal area on a sphere, so an even height spreads the points evenly.
Vec3 RandomGenerator::OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::Pi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius: a draw of 0.125 gives 0.5, so an eighth of the
    // points lie within half the radius.
    return direction * std::cbrt(Value());
}

namespace Random {

float Value() {
    return FindService<RandomGenerator>()->Value();
}

float Range(float min, float max) {
    return FindService<RandomGenerator>()->Range(min, max);
}

int Range(int min, int end) {
    return FindService<RandomGenerator>()->Range(min, end);
}

Vec3 OnUnitSphere() {
    return FindService<RandomGenerator>()->OnUnitSphere();
}

Vec3 InsideUnitSphere() {
    return FindService<RandomGenerator>()->InsideUnitSphere();
}

RandomGenerator Fork() {
    return RandomGenerator(FindService<RandomGenerator>()->Next());
}

}  // namespace Random
}  // namespace engine
