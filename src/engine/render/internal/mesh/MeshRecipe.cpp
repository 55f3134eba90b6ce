/*
 * Turns the authored fields of a recipe into the mesh's levels of detail. `Build` checks the
 * numbers first, since the later steps divide by them, then has `LevelsOf` make each level, and
 * last facets and rotates the results. Round shapes become a profile that is spun around Y, one
 * level for each entry in `segments`.
 */
#include "engine/render/internal/mesh/MeshRecipe.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/render/internal/mesh/MeshShapes.h"

namespace engine {
namespace {

using Shape = MeshRecipe::Shape;
using MeshShapes::Arc;
using MeshShapes::Profile;

// How many pixels a coarser level's outline may stray from the true one.
constexpr float Tolerance = 0.7f;

Profile Joined(Profile first, const Profile& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Profile ProfileOf(const MeshRecipe& recipe, int segments) {
    const Vec2 half(0.5f);
    // 24 segments give 6 steps to a quarter circle, and 6 segments would give 1 but are held at 2,
    // so that a coarse sphere keeps a ring between pole and equator.
    const int quarter = std::max(2, segments / 4);
    switch (recipe.shape) {
        case Shape::Sphere: return Arc({}, half, -90, 90, 2 * quarter);
        case Shape::Dome:
            // The rim comes twice, facing down and then outwards, which keeps it sharp; the quad
            // between the two has no area and is dropped.
            return Joined({{{0, -0.5f}, {0, -1}}, {{0.5f, -0.5f}, {0, -1}}},
                          Arc({0, -0.5f}, {0.5f, 1}, 0, 90, quarter));
        case Shape::Capsule:
            return Joined(Arc({0, -0.5f}, half, -90, 0, quarter), Arc({0, 0.5f}, half, 0, 90, quarter));
        case Shape::Torus: return Arc({0.5f - recipe.radius, 0}, Vec2(recipe.radius), 0, 360, std::max(4, quarter));
        default: return MeshShapes::Outline(recipe.points);
    }
}

std::vector<Mesh::Level> LevelsOf(const MeshRecipe& recipe) {
    if (recipe.shape == Shape::Prism) return {{MeshShapes::Prism(recipe.points, recipe.depth)}};
    if (recipe.shape == Shape::Box) {
        if (recipe.radius == 0) return {{MeshShapes::Box(0)}};
        // The plain box takes over where the bevel shrinks to 0.7 pixels: a radius of 0.1 gives 7.
        return {{MeshShapes::Box(recipe.radius)}, {MeshShapes::Box(0), Tolerance / recipe.radius}};
    }
    std::vector<Mesh::Level> levels;
    for (const int segments : recipe.segments) {
        // The middle of a chord lies this far inside a circle of radius 1. For 6 segments it is 1
        // - cos 30° = 0.134, so the stray reaches 0.7 pixels at a radius of about 5.2 pixels.
        const float strayPerRadius = 1 - std::cos(Math::Pi / static_cast<float>(segments));
        levels.push_back({MeshShapes::Lathe(ProfileOf(recipe, segments), segments), Tolerance / strayPerRadius});
    }
    return levels;
}

void Check(const MeshRecipe& recipe) {
    const auto& segments = recipe.segments;
    // The test for an empty list must come first, because the others read its ends. As the list is
    // sorted, checking both ends bounds all of it.
    if (segments.empty() || !std::ranges::is_sorted(segments, std::greater()) || segments.back() < 3 ||
        segments[0] > 256)
        throw ContentError("\"segments\" must fall from 256 at most to 3 at least");
    if (recipe.radius < 0 || recipe.radius > 0.45f || (recipe.shape == Shape::Torus && recipe.radius == 0))
        throw ContentError("\"radius\" must lie between 0 and 0.45");
}

}  // namespace

void MeshRecipe::Describe(Fields& f) {
    f.required("shape", shape)("radius", radius)("depth", depth)("points", points)("segments", segments);
    f("faceted", faceted)("rotation", rotation);
}

std::vector<Mesh::Level> MeshRecipe::Build() const {
    Check(*this);
    std::vector<Mesh::Level> levels = LevelsOf(*this);
    const Quat turn = Math::Euler(rotation);
    for (Mesh::Level& level : levels) {
        // Triangles without area are never added, so points that lie in one line end up here with
        // no indices.
        if (level.data.indices.empty()) throw ContentError("the \"points\" make no shape");
        if (faceted) level.data = MeshShapes::Faceted(level.data);
        for (Vertex& vertex : level.data.vertices) {
            vertex.position = turn * vertex.position;
            vertex.normal = turn * vertex.normal;
        }
    }
    return levels;
}

Vec3 MeshRecipe::stretchAxes() const {
    // A quarter turn about Z lays the capsule along X and gives (1, 0, 0).
    if (shape == Shape::Capsule) return glm::round(glm::abs(Math::Euler(rotation) * Up));
    return Vec3(shape == Shape::Box && radius > 0 ? 1 : 0);
}

}  // namespace engine
