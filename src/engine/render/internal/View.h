#pragma once

#include <array>
#include <string_view>

#include "engine/render/RenderSettings.h"

namespace engine {

namespace gl {
class Program;
}

// One picture's point of view, size and weather.
class View {
public:
    // `fadeShift` is added to the distance within which a material fades near the camera.
    View(const Mat4& worldToCamera, const Mat4& projection, IVec2 size, const RenderSettings& settings,
         float fadeShift = 0);

    IVec2 size() const { return _size; }
    Vec3 position() const { return _cameraToWorld[3]; }
    Vec3 right() const { return _cameraToWorld[0]; }
    Vec3 up() const { return _cameraToWorld[1]; }
    Vec3 forward() const { return _cameraToWorld[2]; }
    const RenderSettings& settings() const { return _settings; }
    float fadeShift() const { return _fadeShift; }

    // Whether any of the box may be inside the frustum and short of the fog's end.
    bool Sees(const Bounds& bounds) const;
    float DepthOf(Vec3 point) const { return glm::dot(point - position(), forward()); }
    // How many pixels one unit covers at that point: the measure by which to choose a level of detail.
    float PixelsPerUnit(Vec3 point) const;

    // The prelude for a gl::Program that draws in the world. It declares the uniforms that SetUniforms fills, and:
    //     vec4 Project(vec3 world)
    //     float FogAt(vec3 world)                          per vertex; hand it on to the fragment shader
    //     vec3 Fogged(vec3 color, float fog, float y)      per fragment, with y = gl_FragCoord.y
    static std::string_view ShaderPrelude();
    void SetUniforms(const gl::Program& program) const;

    // The screen row at which the sky begins; it may lie outside the picture.
    float horizon() const { return RowOfElevation(0); }

private:
    float RowOfElevation(float degrees) const;

    Mat4 _cameraToWorld;
    Mat4 _projection;
    Mat4 _viewProjection;
    IVec2 _size;
    RenderSettings _settings;
    float _fadeShift;
    std::array<Vec4, 7> _planes;
};

}  // namespace engine
