/*
 * Keeps a mesh's levels of detail, its bounds and the geometry uploaded from them. Levels come
 * from a recipe, read in Describe and built in Verify, or from code through setData; both end in
 * SetLevels, which drops the old uploads so that Upload makes them afresh when next asked.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/render/internal/mesh/MeshRecipe.h"
#include "engine/render/internal/mesh/MeshShapes.h"
#include "engine/render/internal/passes/SurfaceShader.h"

namespace engine {

// Even an empty mesh has one level, which data() and LevelFor rely on.
Mesh::Mesh() : Mesh(MeshData{}) {}

Mesh::Mesh(MeshData data) {
    setData(std::move(data));
}

Mesh::~Mesh() = default;

void Mesh::Describe(Fields& f) {
    if (!_recipe) _recipe = std::make_unique<MeshRecipe>();
    _recipe->Describe(f);
}

void Mesh::Verify() {
    if (!_recipe) return;
    SetLevels(_recipe->Build());
    _stretchAxes = _recipe->stretchAxes();
}

void Mesh::setData(MeshData data) {
    SetLevels({{std::move(data)}});
    _stretchAxes = {};
}

void Mesh::SetLevels(std::vector<Level> levels) {
    _levels = std::move(levels);
    _gpu.clear();
    // Starts from a real vertex, as starting from the origin would stretch the box of a mesh that
    // lies away from it.
    _bounds = {data().vertices.empty() ? Vec3() : data().vertices.front().position};
    for (const Vertex& vertex : data().vertices) _bounds.Encapsulate(vertex.position);
}

// Goes from coarsest to finest until the limit fits: with limits of 80 and 20 on levels 1 and 2, a
// radius of 50 passes 20 but not 80, giving level 1.
size_t Mesh::LevelFor(float radiusInPixels) const {
    size_t level = _levels.size() - 1;
    while (level > 0 && radiusInPixels > _levels[level].maxRadius) --level;
    return level;
}

gl::Geometry& Mesh::Upload(size_t level) const {
    _gpu.resize(_levels.size());
    _edgeIndexCounts.resize(_levels.size());
    if (!_gpu[level]) {
        const std::vector<std::uint32_t>& triangles = _levels[level].data.indices;
        const auto edges = MeshShapes::VisibleEdges(_levels[level].data);
        std::vector<std::uint32_t> indices = triangles;
        for (const auto& [a, b] : edges) indices.insert(indices.end(), {a, b});
        _edgeIndexCounts[level] = edges.size() * 2;

        _gpu[level] = std::make_unique<gl::Geometry>(SurfaceShader::MakeGeometry());
        _gpu[level]->SetVertices(_levels[level].data.vertices);
        _gpu[level]->SetIndices(indices);
    }
    return *_gpu[level];
}

}  // namespace engine
