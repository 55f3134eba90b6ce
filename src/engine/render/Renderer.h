#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// A component that is seen in the world. A new kind says where it is and what to draw; both work without a window.
// Authored: "material" (optional) and "color", which takes the place of the material's.
class Renderer : public Component {
public:
    void Describe(Fields& f) override;

    // In world space. It is asked every drawn frame, and a renderer that lies outside the view is not submitted.
    virtual Bounds bounds() const = 0;
    // Adds this frame's shapes. It must not change the game: a run is the same whether or not it is drawn.
    virtual void Submit(DrawList& list) const = 0;

    Material* sharedMaterial() const { return _material; }
    void setSharedMaterial(Material* material) { _material = material; }
    void SetPropertyBlock(const PropertyBlock& block) { _block = block; }

    // What it is drawn with: the default material when it has none, and the block's colour, else its own, else the
    // material's.
    const Material& material() const { return _material ? *_material : Material::Default(); }
    Color color() const;

protected:
    // An override calls these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    Material* _material = nullptr;
    std::optional<Color> _color;
    PropertyBlock _block;
    size_t _slot = 0;
};

}  // namespace engine
