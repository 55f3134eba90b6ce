#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/internal/draw/Atlas.h"
#include "engine/canvas/internal/draw/Polygon.h"

namespace engine {

// Gathers the triangles of one frame's canvases, which all show parts of one atlas.
class Painter {
public:
    // Turns a texel into a colour, as texel * slope + offset: that is how a glyph's distances become a sharp edge.
    struct Ramp {
        float slope, offset;
    };
    struct Vertex {
        Vec2 position, uv;
        Color32 color;  // premultiplied
        Ramp ramp;
        float saturation;
    };

    explicit Painter(Atlas& atlas) : _atlas(&atlas) {}

    Atlas& atlas() const { return *_atlas; }
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    void Clear();

    // What is added from now on lies in that space and takes on that state.
    void Begin(const Mat4& localToScreen, const CanvasState& state);
    float pixelsPerUnit() const;

    // Its texture coordinates are places in the atlas.
    void Add(Polygon polygon, Ramp ramp = {1, 0});
    // For glyphs of that font size, thickened by a share of it.
    Ramp GlyphRamp(float fontSize, float thickening) const;

private:
    Atlas* _atlas;
    Vec2 _origin{}, _right{}, _up{};
    CanvasState _state;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace engine
