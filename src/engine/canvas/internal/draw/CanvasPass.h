#pragma once

#include <optional>

#include "engine/canvas/internal/draw/Painter.h"
#include "engine/render/internal/gl/Geometry.h"
#include "engine/render/internal/gl/Program.h"

namespace engine {

// The service that draws every canvas, in one call. Only a run that draws has one.
class CanvasPass {
public:
    CanvasPass();

    void Draw(IVec2 size, gl::DrawStats& stats);
    // Rasterises the drawings and paints the letters that the canvases show now, with no need of the GPU, so that the
    // next Draw finds them ready.
    void Prepare();

private:
    void DrawCanvas(IVec2 size, gl::DrawStats& stats);
    void FillAtlas();

    Atlas _atlas;
    Painter _painter{_atlas};
    // Made at the first Draw, on the GPU.
    std::optional<gl::Program> _program;
    std::optional<gl::Geometry> _geometry;
    char32_t _nextToPrepare = '!';
    bool _drawnBefore = false;
};

}  // namespace engine
