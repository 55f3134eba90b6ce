/*
 * Copies a mesh's data into a new mesh, or recolours a mesh by editing a copy of its data and
 * setting that back.
 */
#include "tools/scene/MeshExtensions.h"

namespace rollcall::MeshExtensions {

std::unique_ptr<engine::Mesh> Clone(const engine::Mesh& mesh) {
    auto clone = std::make_unique<engine::Mesh>(mesh.data());
    clone->setName("Clone");
    return clone;
}

void SetVertexColor(engine::Mesh& mesh, engine::Color color) {
    engine::MeshData data = mesh.data();
    for (engine::Vertex& vertex : data.vertices) vertex.color = engine::Color32::From(color);
    mesh.setData(std::move(data));
}

}  // namespace rollcall::MeshExtensions
