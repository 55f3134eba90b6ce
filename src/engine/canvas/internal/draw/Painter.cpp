/*
 * Turns polygons in an element's own space into screen triangles in one shared pair of vertex and
 * index lists. Begin sets the space and state that later calls to Add and GlyphRamp use, so it
 * must come before them for each element.
 */
#include "engine/canvas/internal/draw/Painter.h"

#include "engine/canvas/internal/text/Font.h"

namespace engine {

void Painter::Clear() {
    _vertices.clear();
    _indices.clear();
}

void Painter::Begin(const Mat4& localToScreen, const CanvasState& state) {
    _state = state;
    _right = Vec2(localToScreen[0]) * state.zoom;
    _up = Vec2(localToScreen[1]) * state.zoom;
    _origin = Vec2(localToScreen[3]) * state.zoom + state.shift;
}

float Painter::pixelsPerUnit() const {
    return std::max(glm::length(_right), glm::length(_up));
}

void Painter::Add(Polygon polygon, Ramp ramp) {
    for (Polygon::Corner& corner : polygon.corners()) {
        corner.position = _origin + _right * corner.position.x + _up * corner.position.y;
    }
    // The clip is in screen space, so the corners must be transformed first.
    if (_state.clip) polygon.Cut(*_state.clip);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Polygon::Corner& corner : polygon.corners()) {
        const Color color = corner.color * _state.tint;
        const float alpha = Math::Clamp01(color.a);
        const Color32 premultiplied = Color32::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
        _vertices.push_back({corner.position, corner.uv, premultiplied, ramp, _state.saturation});
    }
    // A fan around the first corner, which suits convex polygons: four corners give (0, 1, 2) and
    // (0, 2, 3). One clipped away entirely adds nothing.
    for (auto i = first + 2; i < _vertices.size(); ++i) _indices.insert(_indices.end(), {first, i - 1, i});
}

Painter::Ramp Painter::GlyphRamp(float fontSize, float thickening) const {
    const float edge = Font::ValueAt(thickening);
    const float perPixel = (Font::ReachOutside + Font::ReachInside) * fontSize * pixelsPerUnit();
    // However small the text, the rim of a glyph's picture must stay clear.
    const float slope = std::max(perPixel, 0.5f / edge);
    // Puts the middle of the ramp on the edge: with edge 0.5 and slope 8 the offset is -3.5, so a
    // texel of 0.5 gives 0.5. At a slope of 0.4 an empty texel would give 0.3; the minimum slope
    // of 1 brings that to 0.
    return {slope, 0.5f - edge * slope};
}

}  // namespace engine
