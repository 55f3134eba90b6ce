#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace engine {

// A small convex piece of a picture. Fills, gradients and masks all cut these up, so none of them breaks the batch.
class Polygon {
public:
    struct Corner {
        Vec2 position, uv;
        Color color;
    };

    Polygon(std::initializer_list<Corner> corners);
    Polygon(const Rect& rect, const Rect& uv, Color color);

    std::span<Corner> corners() { return {_corners.data(), _count}; }

    // Keeps the side of the line through `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal);
    void Cut(const Rect& keep);

private:
    // Each cut adds one at most.
    std::array<Corner, 16> _corners;
    size_t _count = 0;
};

}  // namespace engine
