#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/internal/gl/Handle.h"

namespace engine::gl {

// A picture on the GPU, drawn in two stages: first with depth, then, resolved, without it. It is single-sampled: a
// pass reads the first stage as a texture and smooths only where the first stage's stencil is marked, at a fraction of
// what sampling each pixel four times costs in time and memory.
class RenderTarget {
public:
    explicit RenderTarget(IVec2 size);

    IVec2 size() const { return _size; }

    // Clears it, and makes it what is drawn into.
    void Begin(Color background) const;
    // Makes the resolved picture what is drawn into, and leaves the first stage bound as the first texture, for the
    // smoothing pass to draw all of it from.
    void Resolve() const;
    // Goes straight to the second stage, for a picture with no world in it.
    void BeginResolved(Color background) const;

    // Makes the resolved picture what is drawn into again, after another target has been used.
    void Resume() const;

    // These take the resolved picture.
    Bitmap Read() const;
    // As the texture of that unit.
    void BindResolved(int unit = 0) const;
    // The first stage, for a picture that needs no second: reading it spares the copy.
    Bitmap ReadDrawn() const;

    // The same for the window's own picture, which has no depth: drawing straight into it
    // spares a copy. Its size must be the window's.
    static void BeginWindow(IVec2 size, Color background);
    static void ResumeWindow(IVec2 size);
    static Bitmap ReadWindow(IVec2 size);

private:
    static void Clear(unsigned frame, IVec2 size, Color background);
    Bitmap ReadFrom(unsigned frame) const;

    IVec2 _size;
    Handle _drawnColor{Handle::Kind::Texture};
    Handle _drawnDepth{Handle::Kind::Renderbuffer};
    Handle _resolvedColor{Handle::Kind::Texture};
    Handle _drawn{Handle::Kind::Framebuffer};
    Handle _resolved{Handle::Kind::Framebuffer};
};

}  // namespace engine::gl
