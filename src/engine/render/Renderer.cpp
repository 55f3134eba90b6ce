/*
 * Keeps a renderer listed in the RenderWorld service while it is enabled, and settles its colour
 * from the block, its own or the material.
 */
#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Renderer::Describe(Fields& f) {
    f("material", _material)("color", _color);
}

Color Renderer::color() const {
    return _block.baseColor.value_or(_color.value_or(material().color));
}

void Renderer::OnEnable() {
    Service<RenderWorld>().Add(*this);
}

void Renderer::OnDisable() {
    Service<RenderWorld>().Remove(*this);
}

}  // namespace engine
