/*
 * Draws the sky and the vignette as one quad over the whole picture, each with its own program;
 * the corners are in clip space already, so no camera matrix is involved.
 */
#include "engine/render/passes/ScreenPasses.h"

#include "engine/render/gl/State.h"

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec2 corner;
out vec2 place;
void main() {
    place = corner;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr std::string_view SkySource = R"(
out vec4 result;
void main() { result = vec4(Fogged(vec3(0.0), 1.0, gl_FragCoord.y), 1.0); }
)";

// Strength grows with distance from the centre: none up to 0.5, about 0.58 at the middle of a
// side, where the length is 1, and full in the corners, at about 1.41.
constexpr std::string_view VignetteSource = R"(
uniform vec4 color;
in vec2 place;
out vec4 result;
void main() { result = vec4(color.rgb, 1.0) * color.a * smoothstep(0.5, 1.4, length(place)); }
)";

}  // namespace

ScreenPasses::ScreenPasses()
    : _sky(VertexSource, SkySource, View::ShaderPrelude()), _vignette(VertexSource, VignetteSource) {
    _quad.SetVertices(std::vector<Vec2>{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    _quad.SetIndices(QuadIndices);
}

void ScreenPasses::DrawSky(const View& view, gl::DrawStats& stats) const {
    // A horizon below the picture counts as 0, so the sky fills it; one at or above the top leaves
    // nothing to draw.
    const int horizon = std::max(0, Math::RoundToInt(view.horizon()));
    if (horizon >= view.size().y) return;
    gl::Apply({.blend = false});
    gl::Clip(0, horizon, view.size().x, view.size().y - horizon);
    _sky.Use();
    view.SetUniforms(_sky);
    _quad.Draw(stats, 0, QuadIndices.size());
}

void ScreenPasses::DrawVignette(Color color, gl::DrawStats& stats) const {
    if (color.a <= 0) return;
    gl::Apply({});
    _vignette.Use();
    _vignette.Set("color", Vec4(color.r, color.g, color.b, color.a));
    _quad.Draw(stats, 0, QuadIndices.size());
}

}  // namespace engine
