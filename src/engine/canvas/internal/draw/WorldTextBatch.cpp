/*
 * Collects labels and draws them together as textured quads. Flush sorts the labels by depth, has
 * AddLetters build the quads while the atlas takes in the glyphs, then uploads and draws them and
 * leaves the list empty for the next round. A label only points to its layout, which must
 * therefore live until Flush.
 */
#include "engine/canvas/internal/draw/WorldTextBatch.h"

#include "engine/canvas/internal/text/Font.h"
#include "engine/render/internal/gl/State.h"

namespace engine {
namespace {

// Given no height to grow to, this atlas is emptied when full, and Fill gathers every label again,
// enlarging it if need be.
constexpr IVec2 FirstAtlasSize{512, 512};

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;
out vec2 vTexel;
out float vFog;
flat out vec4 vColor;
flat out float vEdge;
void main() {
    vTexel = texel;
    vFog = FogAt(position);
    vColor = color;
    vEdge = edge;
    gl_Position = Project(position);
})";

// The value's change from one pixel to the next sets the softness: with an edge of 0.5 and a
// change of 0.1, alpha rises from 0 at 0.45 to 1 at 0.55. The lower limit prevents division by
// zero; the upper one makes a value of 0 come out fully clear.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D atlas;
uniform vec2 atlasSize;
in vec2 vTexel;
in float vFog;
flat in vec4 vColor;
flat in float vEdge;
out vec4 result;
void main() {
    float value = texture(atlas, vTexel / atlasSize).r;
    float perPixel = clamp(length(vec2(dFdx(value), dFdy(value))), 0.002, 2.0 * vEdge);
    float alpha = clamp((value - vEdge) / perPixel + 0.5, 0.0, 1.0) * vColor.a;
    result = vec4(Fogged(vColor.rgb, vFog, gl_FragCoord.y) * alpha, alpha);
})";

}  // namespace

WorldTextBatch::WorldTextBatch()
    : _atlas(FirstAtlasSize, 0, Texture::Channels::AlphaOnly),
      _program(VertexShader, FragmentShader, View::ShaderPrelude()),
      _geometry({gl::Attribute::Float3, gl::Attribute::Float2, gl::Attribute::Bytes, gl::Attribute::Float}) {}

void WorldTextBatch::AddLetters(const Label& label, bool asOutline) {
    const float edge = Font::ValueAt(asOutline ? label.outline : 0);
    for (const TextLayout::Letter& letter : label.layout->letters) {
        const Rect texels = _atlas.Find(*letter.glyph);
        // No picture, either because the glyph has nothing to show or because the atlas is full;
        // in the latter case Fill runs the whole gathering again.
        if (texels.size.x == 0) continue;
        Color color = asOutline ? label.outlineColor : letter.color.value_or(label.color);
        // The label's alpha fades outlines and separately coloured letters as well: 0.5 on both
        // gives 0.25. A letter in the label's own colour already carries it, and must not be faded
        // twice.
        if (asOutline || letter.color) color.a *= label.color.a;
        const Rect& box = letter.glyph->box;
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec3 position = label.layoutToWorld * Vec4(letter.pen + box.min + box.size * corner, 0, 1);
            _vertices.push_back({position, texels.min + texels.size * corner, Color32::From(color), edge});
        }
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void WorldTextBatch::Flush(const View& view, gl::DrawStats& stats) {
    if (_labels.empty()) return;
    // Greatest depth first, so that nearer labels blend over farther ones; labels of equal depth
    // keep the order in which they were added.
    std::ranges::stable_sort(_labels, std::greater{},
                             [&](const Label& label) { return view.DepthOf(label.layoutToWorld[3]); });
    _atlas.Fill([&] {
        _vertices.clear();
        _indices.clear();
        for (const Label& label : _labels) {
            // The outline goes first, so that the letters' faces cover its inner part.
            if (label.outline > 0) AddLetters(label, true);
            AddLetters(label, false);
        }
    });
    // Not before Fill has returned, since it may go through the labels more than once.
    _labels.clear();

    gl::Apply({.depth = gl::Depth::Test});
    _program.Use();
    view.SetUniforms(_program);
    _program.Set("atlasSize", Vec2(_atlas.texture().size()));
    _atlas.texture().Bind(Texture::Sampling::Scaled);
    _geometry.SetVertices(_vertices);
    _geometry.SetIndices(_indices);
    _geometry.Draw(stats, 0, _indices.size());
}

}  // namespace engine
