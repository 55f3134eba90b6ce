/*
 * Ties a material's fields to their authored names and lets code set its colour, texture and
 * tiling by property name, ignoring names it does not know.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"

namespace engine {

void Material::Describe(Fields& f) {
    f("color", color)("texture", texture)("tiling", tiling)("worldMapped", worldMapped)("gloss", gloss)("glow", glow);
    f("transparent", transparent)("additive", additive)("doubleSided", doubleSided)("fogged", fogged);
    f("fadeDistance", fadeDistance);
}

// Built on the first call and shared by every caller, hence const.
const Material& Material::Default() {
    static const Material material;
    return material;
}

void Material::SetColor(std::string_view property, Color value) {
    if (property == BaseColorProperty) color = value;
}

void Material::SetTexture(std::string_view property, const Texture* value) {
    if (property == BaseMapProperty) texture = value;
}

// Tiling goes by the texture's name; it has none of its own.
void Material::SetTextureScale(std::string_view property, Vec2 value) {
    if (property == BaseMapProperty) tiling = value;
}

}  // namespace engine
