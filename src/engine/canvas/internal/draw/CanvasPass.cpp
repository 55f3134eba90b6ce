/*
 * Draws a frame's canvases from one atlas in one draw call. FillAtlas walks the canvas elements
 * and lets them add triangles to the painter, which looks their pictures up in the atlas;
 * DrawCanvas then uploads the outcome. After the first frame, Draw also spends leftover time
 * painting letters ahead of need.
 */
#include "engine/canvas/internal/draw/CanvasPass.h"

#include <chrono>
#include <utility>

#include "engine/Engine.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/internal/text/Font.h"
#include "engine/core/Error.h"
#include "engine/render/internal/gl/State.h"

namespace engine {
namespace {

// The first screen fits in the first size; a window full of pictures takes the atlas to its full height.
constexpr IVec2 FirstAtlasSize{2048, 512};
// The atlas doubles its 512 rows once to get here and keeps its pictures; when these rows are full
// too, it is emptied and the frame gathered again.
constexpr int FullAtlasHeight = 1024;

// Places stay in texels up to here because the atlas can grow while vertices are gathered, which
// would spoil coordinates divided earlier.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 shading;
uniform vec2 screenSize;
uniform vec2 atlasSize;
out vec2 vUv;
out vec4 vColor;
flat out vec3 vShading;
void main() {
    vUv = texel / atlasSize;
    vColor = color;
    vShading = shading;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The first two parts of vShading are the painter's ramp: (1, 0) leaves a texel as it is. The
// third runs from 0, a weighted grey, to 1, the full colour.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D atlas;
in vec2 vUv;
in vec4 vColor;
flat in vec3 vShading;
out vec4 result;
void main() {
    vec4 color = clamp(texture(atlas, vUv) * vShading.x + vShading.y, 0.0, 1.0) * vColor;
    result = vec4(mix(vec3(dot(color.rgb, vec3(0.3, 0.55, 0.15))), color.rgb, vShading.z), color.a);
})";

}  // namespace

CanvasPass::CanvasPass() : _atlas(FirstAtlasSize, FullAtlasHeight) {}

void CanvasPass::Prepare() {
    FillAtlas();
}

void CanvasPass::Draw(IVec2 size, gl::DrawStats& stats) {
    DrawCanvas(size, stats);
    // A few milliseconds of every frame but the first, so that the first windows find their Latin letters ready: the
    // game's start screen wanted twenty of them in its first frame, 9 ms of work.
    if (!std::exchange(_drawnBefore, true) || _nextToPrepare > '~') return;
    constexpr auto Budget = std::chrono::milliseconds(3);
    const auto start = std::chrono::steady_clock::now();
    // The clock is read before each letter, so the last may overrun the budget. The next frame
    // goes on from the letter reached here.
    while (_nextToPrepare <= '~' && std::chrono::steady_clock::now() - start < Budget)
        Service<Font>().Paint(Service<Font>().Find(_nextToPrepare++));
}

void CanvasPass::FillAtlas() {
    // The atlas may run this more than once for a frame, so it starts by clearing the painter;
    // otherwise triangles from an earlier run, with outdated places, would be drawn too.
    _atlas.Fill([&] {
        _painter.Clear();
        Service<CanvasSystem>().Walk([&](CanvasElement& element, const CanvasState& state) {
            if (state.tint.a <= 0) return;
            _painter.Begin(element.transform().localToWorld(), state);
            if (_painter.pixelsPerUnit() > 0) Guarded([&] { element.Draw(_painter); });
        });
    });
}

void CanvasPass::DrawCanvas(IVec2 size, gl::DrawStats& stats) {
    FillAtlas();
    if (_painter.indices().empty()) return;

    if (!_program) {
        _program.emplace(VertexShader, FragmentShader);
        // Follows the order of Painter::Vertex: position, uv, colour, then ramp and saturation
        // together as three floats.
        _geometry.emplace(std::initializer_list<gl::Attribute>{gl::Attribute::Float2, gl::Attribute::Float2,
                                                               gl::Attribute::Bytes, gl::Attribute::Float3});
    }
    gl::Apply({});
    _program->Use();
    _program->Set("screenSize", Vec2(size));
    // Read only after FillAtlas, which can leave the atlas larger than it was.
    _program->Set("atlasSize", Vec2(_atlas.texture().size()));
    _atlas.texture().Bind(Texture::Sampling::Plain);
    _geometry->SetVertices(_painter.vertices());
    _geometry->SetIndices(_painter.indices());
    _geometry->Draw(stats, 0, _painter.indices().size());
}

}  // namespace engine
