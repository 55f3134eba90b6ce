#include "engine/render/internal/passes/ScreenPasses.h"

#include "engine/render/internal/gl/State.h"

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

constexpr std::string_view VignetteSource = R"(
uniform vec4 color;
in vec2 place;
out vec4 result;
void main() { result = vec4(color.rgb, 1.0) * color.a * smoothstep(0.5, 1.4, length(place)); }
)";

// Drawn only where the world's meshes have edges. Finds where brightness jumps between neighbours, follows the jump
// along its row or column to both ends of the step it makes, and mixes in the neighbour across it by how far the
// true edge runs into this pixel: a step's pixels near its ends are mostly the other side's colour, those in its
// middle keep their own. A thin line, which has no side, is blurred a little so that it does not break up.
// The walk's length is a uniform, so that the loop is not unrolled: a block of pixels that all leave a loop skips
// it outright, and most blocks have no edge to walk.
constexpr std::string_view SmoothingSource = R"(
uniform sampler2D picture;
uniform vec2 texel;
out vec4 result;

const float WeakestEdge = 0.05;
const float FaintestShare = 0.12;
uniform float steps;
const float Strides[8] = float[8](1.0, 1.0, 1.0, 1.0, 1.5, 2.0, 2.0, 4.0);
const vec3 Luma = vec3(0.299, 0.587, 0.114);

// Between two texels, a look takes in both.
float ShadeAt(vec2 at) { return dot(textureLod(picture, at, 0.0).rgb, Luma); }

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(picture, 0) - 1;
    vec4 center = texelFetch(picture, pixel, 0);
    vec4 up = texelFetch(picture, min(pixel + ivec2(0, 1), last), 0);
    vec4 down = texelFetch(picture, max(pixel - ivec2(0, 1), ivec2(0)), 0);
    vec4 right = texelFetch(picture, min(pixel + ivec2(1, 0), last), 0);
    vec4 left = texelFetch(picture, max(pixel - ivec2(1, 0), ivec2(0)), 0);
    float m = dot(center.rgb, Luma);
    float n = dot(up.rgb, Luma), s = dot(down.rgb, Luma), e = dot(right.rgb, Luma), w = dot(left.rgb, Luma);
    float lowest = min(m, min(min(n, s), min(e, w)));
    float highest = max(m, max(max(n, s), max(e, w)));
    float contrast = highest - lowest;
    bool edge = contrast >= max(WeakestEdge, highest * FaintestShare);

    // An edge that runs along a row changes brightness from row to row.
    bool alongRow = abs(n + s - 2.0 * m) >= abs(e + w - 2.0 * m);
    vec2 across = alongRow ? vec2(0.0, texel.y) : vec2(texel.x, 0.0);
    vec2 along = alongRow ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
    float ahead = alongRow ? n : e;
    float behind = alongRow ? s : w;
    vec4 other = alongRow ? up : right;
    if (abs(behind - m) > abs(ahead - m)) {
        across = -across;
        ahead = behind;
        other = alongRow ? down : left;
    }
    float jump = abs(ahead - m);
    float middle = (ahead + m) * 0.5;

    // The step ends where a look halfway across differs from the mean of the two sides.
    vec2 onEdge = (gl_FragCoord.xy) * texel + across * 0.5;
    float backward = 0.0, forward = 0.0;
    float backwardEnd = 0.0, forwardEnd = 0.0;
    bool backwardOpen = true, forwardOpen = true;
    for (int i = 0; float(i) < steps && edge && (backwardOpen || forwardOpen); ++i) {
        if (backwardOpen) {
            backward += Strides[i];
            backwardEnd = ShadeAt(onEdge - along * backward) - middle;
            backwardOpen = abs(backwardEnd) < jump * 0.25;
        }
        if (forwardOpen) {
            forward += Strides[i];
            forwardEnd = ShadeAt(onEdge + along * forward) - middle;
            forwardOpen = abs(forwardEnd) < jump * 0.25;
        }
    }
    // Only the nearer end counts, and only if the step falls there towards this pixel's side.
    float nearerEnd = backward < forward ? backwardEnd : forwardEnd;
    float share = (nearerEnd < 0.0) != (m - middle < 0.0) ? 0.5 - min(backward, forward) / (backward + forward) : 0.0;

    float lone = smoothstep(0.0, 1.0, clamp(abs((n + s + e + w) * 0.25 - m) / max(contrast, 0.0001), 0.0, 1.0));
    share = edge ? max(share, lone * lone * 0.75) : 0.0;
    result = mix(center, other, share);
}
)";

// The driver's own copy between pictures builds a shader of its own on its first use, which no cache keeps.
constexpr std::string_view CopySource = R"(
uniform sampler2D picture;
out vec4 result;
void main() { result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0); }
)";

}  // namespace

ScreenPasses::ScreenPasses()
    : _sky(VertexSource, SkySource, View::ShaderPrelude()),
      _vignette(VertexSource, VignetteSource),
      _smoothing(VertexSource, SmoothingSource),
      _copy(VertexSource, CopySource) {
    _quad.SetVertices(std::vector<Vec2>{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    _quad.SetIndices(QuadIndices);
}

void ScreenPasses::DrawSky(const View& view, gl::DrawStats& stats) const {
    const int horizon = std::max(0, Math::RoundToInt(view.horizon()));
    if (horizon >= view.size().y) return;
    gl::Apply({.blend = false});
    gl::Clip(0, horizon, view.size().x, view.size().y - horizon);
    _sky.Use();
    view.SetUniforms(_sky);
    _quad.Draw(stats, 0, QuadIndices.size());
}

void ScreenPasses::SmoothEdges(IVec2 size, gl::DrawStats& stats) const {
    // A copy spares the driver's own, which would wait for the picture to be finished first.
    gl::Apply({.blend = false});
    gl::OnlyWhereMarked(false);
    _copy.Use();
    _quad.Draw(stats, 0, QuadIndices.size());
    gl::OnlyWhereMarked(true);
    _smoothing.Use();
    _smoothing.Set("texel", 1.0f / Vec2(size));
    constexpr float Steps = 8;
    _smoothing.Set("steps", Steps);
    _quad.Draw(stats, 0, QuadIndices.size());
}

void ScreenPasses::CopyToWindow(const gl::RenderTarget& target) const {
    gl::RenderTarget::ResumeWindow(target.size());
    gl::Apply({.blend = false});
    target.BindResolved();
    _copy.Use();
    gl::DrawStats ignored;
    _quad.Draw(ignored, 0, QuadIndices.size());
}

void ScreenPasses::DrawVignette(Color color, gl::DrawStats& stats) const {
    if (color.a <= 0) return;
    gl::Apply({});
    _vignette.Use();
    _vignette.Set("color", Vec4(color.r, color.g, color.b, color.a));
    _quad.Draw(stats, 0, QuadIndices.size());
}

}  // namespace engine
