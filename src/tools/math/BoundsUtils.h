#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {
class Renderer;
}

namespace rollcall::BoundsUtils {

// The world box around them all; zero for none.
engine::Bounds Calculate(std::span<engine::Renderer* const> renderers);

// Each moves one face and keeps the opposite one. The size along that axis grows by `amount` or, with `mul`, that many
// times.
[[nodiscard]] engine::Bounds ExpandBack(engine::Bounds bounds, float amount, bool mul);
[[nodiscard]] engine::Bounds ExpandFront(engine::Bounds bounds, float amount, bool mul);
[[nodiscard]] engine::Bounds ExpandLeft(engine::Bounds bounds, float amount, bool mul);
[[nodiscard]] engine::Bounds ExpandRight(engine::Bounds bounds, float amount, bool mul);

}  // namespace rollcall::BoundsUtils
