/*
 * Tells the type registry which render types there are and how picture files become textures: the
 * text of an .svg goes to Texture as it is, while a .png is first decoded into a Bitmap.
 */
#include "engine/render/internal/RenderTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Material, Mesh, MeshRenderer, PostProcessVolume, Sky>();
    types.AddFileType(".svg", [](const std::string& text) { return std::make_unique<Texture>(text); });
    types.AddFileType(".png",
                      [](const std::string& bytes) { return std::make_unique<Texture>(Bitmap::FromPng(bytes)); });
}

}  // namespace engine
