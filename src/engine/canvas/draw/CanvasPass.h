#pragma once

#include "engine/canvas/draw/Painter.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"

namespace engine {

// The service that draws every canvas, in one call. Only a run that draws has one.
class CanvasPass {
public:
    CanvasPass();

    void Draw(IVec2 size, gl::DrawStats& stats);

private:
    void DrawCanvas(IVec2 size, gl::DrawStats& stats);

    Atlas _atlas;
    Painter _painter{_atlas};
    gl::Program _program;
    gl::Geometry _geometry;
    char32_t _nextToPrepare = '!';
    bool _drawnBefore = false;
};

}  // namespace engine
