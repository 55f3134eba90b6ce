/*
 * Turns a camera's matrices and the render settings into what culling and shading need. The
 * constructor works out seven planes once, and Sees tests boxes against them. SetUniforms fills
 * the uniforms that the prelude declares, so the two must change together. Fog takes its colour
 * from a ramp over screen rows, which RowOfElevation places.
 */
#include "engine/render/internal/View.h"

#include "engine/render/internal/gl/Program.h"

namespace engine {
namespace {

// Fog has the colour of the sky behind it, so that even tall things fade out before they are culled.
constexpr std::string_view Prelude = R"(
uniform mat4 viewProjection;
uniform vec4 fogPlane;
uniform vec3 fogColor;
uniform vec3 skyColor;
uniform vec2 skyRamp;

vec4 Project(vec3 world) { return viewProjection * vec4(world, 1.0); }
float FogAt(vec3 world) { return dot(fogPlane, vec4(world, 1.0)); }
vec3 Fogged(vec3 color, float fog, float y) {
    float rise = clamp(y * skyRamp.x + skyRamp.y, 0.0, 1.0);
    return mix(color, mix(fogColor, skyColor, rise * rise * (3.0 - 2.0 * rise)), clamp(fog, 0.0, 1.0));
}
)";

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace

View::View(const Mat4& worldToCamera, const Mat4& projection, IVec2 size, const RenderSettings& settings,
           float fadeShift)
    : _cameraToWorld(glm::inverse(worldToCamera)),
      _projection(projection),
      _viewProjection(projection * worldToCamera),
      _size(size),
      _settings(settings),
      _fadeShift(fadeShift) {
    // glm stores columns, so transposing makes rows[i] a row. A point is in the frustum when x, y
    // and z lie between -w and w, hence the last row plus or minus each other row.
    const Mat4 rows = glm::transpose(_viewProjection);
    // Comes to fogEnd minus the point's depth, which is negative beyond the fog's end.
    const Vec4 fogEnd(-forward(), glm::dot(position(), forward()) + settings.fogEnd);
    _planes = {
        fogEnd,           rows[3] + rows[2], rows[3] - rows[2], rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
        rows[3] - rows[1]};
}

bool View::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 normal = plane;
        // Adding the box's reach along the normal means that only a box wholly behind one plane is
        // rejected. One outside near a corner may still pass.
        return glm::dot(normal, bounds.center) + plane.w + glm::dot(glm::abs(normal), bounds.extents) >= 0;
    });
}

float View::PixelsPerUnit(Vec3 point) const {
    constexpr float Nearest = 0.01f;
    // The point's clip-space w: it grows with depth in a perspective projection and is constant in
    // an orthographic one. The floor below keeps points at or behind the camera from dividing by
    // zero or turning the result negative.
    const float w = _projection[2][3] * DepthOf(point) + _projection[3][3];
    return _projection[1][1] * static_cast<float>(_size.y) / (2 * std::max(w, Nearest));
}

float View::RowOfElevation(float degrees) const {
    constexpr float Steepest = 85 * Math::DegToRad;
    const float pitch = std::asin(Math::Clamp(forward().y, -1.0f, 1.0f));
    // The tangent runs off to infinity at 90 degrees, so the angle stops short of it.
    const float angle = Math::Clamp(degrees * Math::DegToRad - pitch, -Steepest, Steepest);
    return (1 + std::tan(angle) * _projection[1][1]) * static_cast<float>(_size.y) / 2;
}

std::string_view View::ShaderPrelude() {
    return Prelude;
}

void View::SetUniforms(const gl::Program& program) const {
    constexpr float ThinnestFog = 0.01f;
    const float fogStart = glm::dot(position(), forward()) + _settings.fogStart;
    program.Set("viewProjection", _viewProjection);
    // Fog is 0 at its start and 1 at its end: from 10 to 30, a depth of 20 gives 0.5. The minimum
    // width avoids a division by zero.
    program.Set("fogPlane", Vec4(forward(), -fogStart) / std::max(_settings.fogEnd - _settings.fogStart, ThinnestFog));
    program.Set("fogColor", Rgb(_settings.fogColor));

    const Sky& sky = _settings.sky();
    // At least one row, since the ramp divides by it. The shader gets (y - horizon) / rows.
    const float rows = std::max(RowOfElevation(sky.height) - horizon(), 1.0f);
    program.Set("skyColor", Rgb(sky.color));
    program.Set("skyRamp", Vec2(1, -horizon()) / rows);
}

}  // namespace engine
