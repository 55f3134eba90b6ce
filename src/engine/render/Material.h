#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

// The names by which code and content address a material's colour and texture.
inline constexpr std::string_view BaseColorProperty = "_BaseColor";
inline constexpr std::string_view BaseMapProperty = "_BaseMap";

// How a surface looks. It is shared: changing it changes every renderer that uses it. The fields are authored under
// their own names. Whatever is drawn with a colour whose alpha is below 1 is see-through, with any material.
class Material : public Asset {
public:
    void Describe(Fields& f) override;

    // What renderers without a material are drawn with.
    static const Material& Default();

    // Any other property than the two above is ignored.
    void SetColor(std::string_view property, Color value);
    void SetTexture(std::string_view property, const Texture* value);
    void SetTextureScale(std::string_view property, Vec2 value);

    bool blends() const { return transparent || additive; }

    Color color;
    // Multiplies the colour.
    const Texture* texture = nullptr;
    // Repeats of the texture across the mesh, or per unit of the world when it is mapped in world space.
    Vec2 tiling{1, 1};
    // Lays the texture out by world position, so that pieces of any size tile evenly and join without a seam.
    bool worldMapped = false;
    // The strength of the highlight and the darker rim, from 0 to 1.
    float gloss = 0.25f;
    // How far it ignores the light, from 0 to 1: at 1 it shows its plain colour.
    float glow = 0;
    // Blends even with a solid colour, for textures and vertex colours that have alpha.
    bool transparent = false;
    // Adds its light to what is behind it.
    bool additive = false;
    // A mesh nearer to the camera than this fades away, so that it cannot hide what the camera follows.
    float fadeDistance = 0;
    bool doubleSided = false;
    bool fogged = true;
};

// What one renderer shows in place of its material's values. An empty block shows the material again.
struct PropertyBlock {
    PropertyBlock& SetColor(std::string_view property, Color value) {
        if (property == BaseColorProperty) baseColor = value;
        return *this;
    }

    std::optional<Color> baseColor;
};

}  // namespace engine
