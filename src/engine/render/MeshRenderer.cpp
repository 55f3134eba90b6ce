/*
 * Draws a mesh with its own size and offset on top of the object's transform. Both bounds and
 * Submit go through Refresh, which keeps the matrix and world box until something moves.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Fields.h"
#include "engine/render/internal/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void MeshRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f.required("mesh", _mesh)("size", _size)("center", _center)("shadow", _shadow);
}

void MeshRenderer::Refresh() const {
    const Bounds meshBounds = _mesh ? _mesh->bounds() : Bounds{};
    // Comparing the bounds too catches a swapped or rebuilt mesh on an object that stands still.
    if (_placedAt == transform().stamp() && meshBounds == _meshBounds) return;
    _placedAt = transform().stamp();
    _meshBounds = meshBounds;
    // Size applies first, so it does not scale the offset: x = 1 with size 2 and centre 3 lands at
    // 5.
    _matrix = glm::scale(glm::translate(transform().localToWorld(), _center), _size);
    _bounds = meshBounds.Transformed(_matrix);
}

Bounds MeshRenderer::bounds() const {
    Refresh();
    return _bounds;
}

void MeshRenderer::Submit(DrawList& list) const {
    if (!_mesh) return;
    Refresh();
    list.Add(*_mesh, material(), _matrix, color());
    if (!_shadow) return;
    // Unlike its width or its depth, this changes little while a thing spins.
    const float radius = glm::length(Vec2(_bounds.extents.x, _bounds.extents.z));
    list.AddShadow(_bounds.center - Up * _bounds.extents.y, radius);
}

}  // namespace engine
