#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Handle.h"

namespace engine::gl {

// A picture on the GPU, drawn in two stages: first with depth and anti-aliasing, then, resolved, without either.
class RenderTarget {
public:
    explicit RenderTarget(IVec2 size);

    IVec2 size() const { return _size; }

    // Clears it, and makes it what is drawn into.
    void Begin(Color background) const;
    void Resolve() const;
    // Goes straight to the second stage, for a picture with no world in it.
    void BeginResolved(Color background) const;

    // Makes the resolved picture what is drawn into again, after another target has been used.
    void Resume() const;

    // These take the resolved picture.
    void CopyToWindow() const;
    Bitmap Read() const;

    // The same for the window's own picture, which has no depth and is never multisampled: drawing straight into it
    // spares a copy. Its size must be the window's.
    static void BeginWindow(IVec2 size, Color background);
    static void ResumeWindow(IVec2 size);
    static Bitmap ReadWindow(IVec2 size);

private:
    static void Clear(unsigned frame, IVec2 size, Color background);
    void Copy(unsigned from, unsigned to) const;

    IVec2 _size;
    Handle _sampledColor{Handle::Kind::Renderbuffer};
    Handle _sampledDepth{Handle::Kind::Renderbuffer};
    Handle _resolvedColor{Handle::Kind::Renderbuffer};
    Handle _sampled{Handle::Kind::Framebuffer};
    Handle _resolved{Handle::Kind::Framebuffer};
};

}  // namespace engine::gl
