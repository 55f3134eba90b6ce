/*
 * Turns a glyph's coverage, stored row by row, into distances in pixels from its outline, negative
 * inside. EdgeAt estimates a short piece of outline at the pixels along the rim, and two sweeps
 * pass these pieces from neighbour to neighbour, each pixel keeping the nearest it is offered. The
 * outermost ring of pixels is never given a piece.
 */
#include "engine/canvas/internal/text/DistanceField.h"

#include <optional>

namespace engine {
namespace {

// A squared distance, like all those compared during the sweeps: a pixel that no edge reaches ends
// up 1000 away.
constexpr float Far = 1e6f;

// The piece of outline that crosses one pixel.
struct Edge {
    // The normal points into the glyph.
    Vec2 point, normal;

    float SquaredDistanceTo(Vec2 p) const {
        const Vec2 away = p - point;
        const float across = glm::dot(away, normal);
        // The piece reaches half a pixel to either side of its point. From a point at (0, 0) with
        // normal (0, 1), the pixel (2, 3) is 3 across and 1.5 along, so 11.25 squared.
        const float along = std::max(std::abs(away.x * normal.y - away.y * normal.x) - 0.5f, 0.0f);
        return across * across + along * along;
    }
};

// A pixel's coverage says how far from its centre the outline passes, and its neighbours say in which direction.
std::optional<Edge> EdgeAt(const std::vector<std::uint8_t>& coverage, int width, int x, int y) {
    const auto at = [&](int dx, int dy) { return static_cast<float>(coverage[(y + dy) * width + x + dx]) / 255; };
    const float own = at(0, 0);
    // A fully covered pixel still counts as rim if one beside, above or below it is empty;
    // otherwise an outline running exactly between pixels would be missed.
    if (own == 0 || (own == 1 && at(-1, 0) > 0 && at(1, 0) > 0 && at(0, -1) > 0 && at(0, 1) > 0)) return {};
    const Vec2 inwards =
        Math::Normalized(Vec2(at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1),
                              at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1)));
    if (inwards == Vec2(0)) return {};
    // Half coverage puts the outline through the centre. At 0.75 the centre lies inside, so the
    // point moves 0.25 outwards.
    return Edge{Vec2(x, y) + inwards * (0.5f - own), inwards};
}

}  // namespace

std::vector<float> DistanceField(const std::vector<std::uint8_t>& coverage, IVec2 size) {
    std::vector<Edge> edges;
    std::vector<int> nearest(coverage.size(), -1);
    std::vector<float> distances(coverage.size(), Far);
    const auto offer = [&](int x, int y, int edge) {
        const int i = y * size.x + x;
        if (edge < 0 || edge == nearest[i]) return;
        if (const float squared = edges[edge].SquaredDistanceTo(Vec2(x, y)); squared < distances[i]) {
            distances[i] = squared;
            nearest[i] = edge;
        }
    };

    // Two sweeps, down and up, in which each pixel tries the edges that its neighbours have found.
    for (const int step : {1, -1}) {
        // Leaving out the border keeps EdgeAt's look at all eight neighbours within the picture.
        const IVec2 first = step > 0 ? IVec2(1) : size - 2;
        for (int y = first.y; y > 0 && y < size.y - 1; y += step) {
            for (int x = first.x; x > 0 && x < size.x - 1; x += step) {
                // Edges are found on the way down only; the way up just spreads them.
                if (const auto edge = step > 0 ? EdgeAt(coverage, size.x, x, y) : std::nullopt) {
                    edges.push_back(*edge);
                    offer(x, y, static_cast<int>(edges.size()) - 1);
                }
                offer(x, y, nearest[y * size.x + x - step]);
                for (const int dx : {-1, 0, 1}) offer(x, y, nearest[(y - step) * size.x + x + dx]);
            }
            // Back along the same row, since the first pass carries an edge in one direction only.
            for (int x = size.x - 1 - first.x; x > 0 && x < size.x - 1; x -= step) {
                offer(x, y, nearest[y * size.x + x + step]);
            }
        }
    }
    // Coverage of 128 or more counts as inside.
    for (size_t i = 0; i < distances.size(); ++i) distances[i] = std::sqrt(distances[i]) * (coverage[i] > 127 ? -1 : 1);
    return distances;
}

}  // namespace engine
