#pragma once

#include <memory>

#include "engine/render/Mesh.h"

// Both work on the finest level of detail, and leave a mesh with that level alone.
namespace rollcall::MeshExtensions {

std::unique_ptr<engine::Mesh> Clone(const engine::Mesh& mesh);
void SetVertexColor(engine::Mesh& mesh, engine::Color color);

}  // namespace rollcall::MeshExtensions
