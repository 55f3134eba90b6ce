#include "engine/render/Mesh.h"

#include "engine/render/mesh/MeshRecipe.h"
#include "engine/render/passes/SurfaceShader.h"

namespace engine {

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
    _bounds = {data().vertices.empty() ? Vec3() : data().vertices.front().position};
    for (const Vertex& vertex : data().vertices) _bounds.Encapsulate(vertex.position);
}

size_t Mesh::LevelFor(float radiusInPixels) const {
    size_t level = _levels.size() - 1;
    while (level > 0 && radiusInPixels > _levels[level].maxRadius) --level;
    return level;
}

gl::Geometry& Mesh::Upload(size_t level) const {
    _gpu.resize(_levels.size());
    if (!_gpu[level]) {
        _gpu[level] = std::make_unique<gl::Geometry>(SurfaceShader::MakeGeometry());
        _gpu[level]->SetVertices(_levels[level].data.vertices);
        _gpu[level]->SetIndices(_levels[level].data.indices);
    }
    return *_gpu[level];
}

}  // namespace engine
