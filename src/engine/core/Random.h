#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A small seeded generator that gives the same numbers on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    float Value();                      // 0 to 1, both possible
    float Range(float min, float max);  // both ends possible
    int Range(int min, int end);        // the end is excluded; min when there is nothing to choose from
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

// Draws from the engine's generator.
namespace Random {

float Value();
float Range(float min, float max);
int Range(int min, int end);
Vec3 OnUnitSphere();
Vec3 InsideUnitSphere();
// A generator seeded from the engine's, for those whose number of draws must not change the run.
RandomGenerator Fork();

template <class T>
void Shuffle(std::vector<T>& items) {
    for (int m = static_cast<int>(items.size()); m >= 2; --m) std::swap(items[Range(0, m)], items[m - 1]);
}

}  // namespace Random
}  // namespace engine
