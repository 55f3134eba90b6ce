/*
 * Collects what is to be drawn in one picture, sorted by how it must be drawn. Begin sets the view
 * and empties the lists, so it must come before Add, which uses that view to fade, drop and size
 * each instance. Buffers are emptied rather than freed, and Triangles hands them out again to new
 * materials.
 */
#include "engine/render/internal/DrawList.h"

namespace engine {

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color color) {
    constexpr float FadeLength = 3;
    const Vec3 center = matrix * Vec4(mesh.bounds().center, 1);
    const float depth = _view->DepthOf(center);
    // With a fade distance of 5 and no shift, a depth of 5 or more keeps the full alpha, 3.5
    // halves it, and 2 or less drops the instance.
    if (material.fadeDistance > 0)
        color.a *= std::min(1 + (depth - material.fadeDistance - _view->fadeShift()) / FadeLength, 1.0f);
    if (color.a <= 0) return;
    const Vec3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
    if (scale.x * scale.y * scale.z == 0) return;

    // A long thing is as round as its girth, which is the middle one of its three extents.
    const Vec3 half = mesh.bounds().extents * scale;
    // Half extents of 1, 5 and 2 give max(1, min(5, 2)) = 2.
    const float girth = std::max(std::min(half.x, half.y), std::min(std::max(half.x, half.y), half.z));
    const size_t level = mesh.LevelFor(girth * _view->PixelsPerUnit(center));

    const bool seeThrough = color.a < 1 || material.blends();
    (seeThrough ? _seeThrough : _solid).push_back({&mesh, &material, level, matrix, color, depth});
}

MeshData& DrawList::Triangles(const Material& material) {
    for (const auto& [owner, triangles] : _triangles) {
        if (owner == &material) return *triangles;
    }
    // An earlier picture's buffer has its memory already.
    for (auto& [owner, triangles] : _triangles) {
        // Begin has set the owner to null, which marks the buffer as free.
        if (owner) continue;
        owner = &material;
        return *triangles;
    }
    // Each buffer has its own allocation, so references handed out earlier survive the vector's
    // growth.
    return *_triangles.emplace_back(&material, std::make_unique<MeshData>()).second;
}

void DrawList::AddShadow(Vec3 position, float radius) {
    if (radius > 0) _shadows.push_back({position, radius});
}

void DrawList::Begin(const View& view) {
    _view = &view;
    _solid.clear();
    _seeThrough.clear();
    _shadows.clear();
    _outlines.vertices.clear();
    _outlines.indices.clear();
    for (auto& [owner, triangles] : _triangles) {
        owner = nullptr;
        triangles->vertices.clear();
        triangles->indices.clear();
    }
}

}  // namespace engine
