/*
 * Holds a convex polygon in a fixed array and trims it by straight lines, blending position,
 * texture place and colour where an edge is cut. Cutting by a rectangle is four such cuts in turn,
 * and a polygon wholly outside ends up with no corners.
 */
#include "engine/canvas/internal/draw/Polygon.h"

namespace engine {

Polygon::Polygon(std::initializer_list<Corner> corners) : _count(corners.size()) {
    std::ranges::copy(corners, _corners.begin());
}

Polygon::Polygon(const Rect& rect, const Rect& uv, Color color)
    : Polygon({{rect.min, uv.min, color},
               {{rect.min.x, rect.max().y}, {uv.min.x, uv.max().y}, color},
               {rect.max(), uv.max(), color},
               {{rect.max().x, rect.min.y}, {uv.max().x, uv.min.y}, color}}) {}

void Polygon::Cut(Vec2 point, Vec2 normal) {
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.position - point, normal); };
    if (std::ranges::all_of(corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;
    // The corners are rewritten in place, so the old ones are read from a copy.
    const Polygon whole = *this;
    _count = 0;
    // One pass can store two corners, a kept one and a crossing, hence the check for two free
    // places.
    for (size_t i = 0; i < whole._count && _count + 2 <= _corners.size(); ++i) {
        const Corner& from = whole._corners[i];
        const Corner& to = whole._corners[(i + 1) % whole._count];
        if (depth(from) > 0) _corners[_count++] = from;
        if ((depth(from) > 0) == (depth(to) > 0)) continue;
        // Depths of 3 and -1 give t = 0.75, three quarters of the way along. A corner exactly on
        // the line is not kept as such but comes in as a crossing, with t at 0 or 1.
        const float t = depth(from) / (depth(from) - depth(to));
        _corners[_count++] = {Math::Lerp(from.position, to.position, t), Math::Lerp(from.uv, to.uv, t),
                              Math::Lerp(from.color, to.color, t)};
    }
}

void Polygon::Cut(const Rect& keep) {
    Cut(keep.min, {1, 0});
    Cut(keep.min, {0, 1});
    Cut(keep.max(), {-1, 0});
    Cut(keep.max(), {0, -1});
}

}  // namespace engine
