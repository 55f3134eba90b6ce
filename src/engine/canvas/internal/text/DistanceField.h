#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Each pixel's distance to the outline of a shape, in pixels: negative inside. `coverage` is the shape, anti-aliased,
// row by row, with a clear border around it.
std::vector<float> DistanceField(const std::vector<std::uint8_t>& coverage, IVec2 size);

}  // namespace engine
