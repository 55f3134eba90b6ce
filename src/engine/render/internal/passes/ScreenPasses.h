#pragma once

#include "engine/render/internal/View.h"
#include "engine/render/internal/gl/Geometry.h"
#include "engine/render/internal/gl/Program.h"
#include "engine/render/internal/gl/RenderTarget.h"

namespace engine {

// What is drawn across the picture rather than in the world.
class ScreenPasses {
public:
    ScreenPasses();

    // Only above the horizon: the target has been cleared to the fog colour.
    void DrawSky(const View& view, gl::DrawStats& stats) const;
    void DrawVignette(Color color, gl::DrawStats& stats) const;
    // All of the resolved picture of a target that smooths by a pass, from its first stage, bound as the first
    // texture: copied as it is where its stencil is unmarked, smoothed where it is marked.
    void SmoothEdges(IVec2 size, gl::DrawStats& stats) const;
    // The resolved picture, into the window at its size.
    void CopyToWindow(const gl::RenderTarget& target) const;

private:
    gl::Geometry _quad{gl::Attribute::Float2};
    gl::Program _sky;
    gl::Program _vignette;
    gl::Program _smoothing;
    gl::Program _copy;
};

}  // namespace engine
