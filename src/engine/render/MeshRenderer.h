#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// Draws a mesh at its object:   "MeshRenderer": { "mesh": "@Meshes/Cube", "color": "#ff5a4e" }
// Also authored: "size" and "center", which scale and move the mesh alone, not the object's colliders or children, and
// "shadow": true for a soft shadow on whatever lies below.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& f) override;
    Bounds bounds() const override;
    void Submit(DrawList& list) const override;

    const Mesh* mesh() const { return _mesh; }
    // The mesh must outlive the renderer, or be taken from it first.
    void setMesh(const Mesh* mesh) { _mesh = mesh; }

private:
    void Refresh() const;

    const Mesh* _mesh = nullptr;
    Vec3 _size{1, 1, 1};
    Vec3 _center;
    bool _shadow = false;

    // Most of a level never moves, so its place is worked out once.
    mutable std::optional<std::uint32_t> _placedAt;
    mutable Mat4 _matrix;
    mutable Bounds _meshBounds;
    mutable Bounds _bounds;
};

}  // namespace engine
