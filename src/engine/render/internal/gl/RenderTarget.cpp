/*
 * Holds a picture in two framebuffers that share one depth and stencil buffer. Begin clears the
 * first for drawing; Resolve then makes the second the one drawn into and binds the first's
 * colours for a shader to read, copying nothing itself. BeginResolved starts on the second at
 * once. The window's functions work on framebuffer 0 instead.
 */
#include "engine/render/internal/gl/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/Error.h"
#include "engine/render/internal/gl/State.h"

namespace engine::gl {

RenderTarget::RenderTarget(IVec2 size) : _size(size) {
    // Tests the framebuffer bound at the time, so it must be called after the attachments are made
    // and before another is bound.
    const auto check = [&] {
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw FatalError(fmt::format("Cannot draw a picture of {}x{} pixels", size.x, size.y));
    };
    // Linear, so that one look between two rows or columns takes in both.
    glBindTexture(GL_TEXTURE_2D, _drawnColor.name());
    // The storage is immutable, so another size needs another RenderTarget.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _drawnColor.name(), 0);
    // The stencil marks where the smoothing looks, and the smoothing draws into the resolved picture.
    glBindRenderbuffer(GL_RENDERBUFFER, _drawnDepth.name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _drawnDepth.name());
    check();

    // A texture, so that it is copied to the window by a shader of the game's own rather than the driver's.
    glBindTexture(GL_TEXTURE_2D, _resolvedColor.name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _resolvedColor.name(), 0);
    // The same buffer as above, so stencil marks made while drawing still hold here. It also means
    // that clearing either framebuffer clears depth and stencil for both.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _drawnDepth.name());
    check();
}

void RenderTarget::Begin(Color background) const {
    Clear(_drawn.name(), _size, background);
}

void RenderTarget::BeginResolved(Color background) const {
    Clear(_resolved.name(), _size, background);
}

void RenderTarget::BeginWindow(IVec2 size, Color background) {
    Clear(0, size, background);
}

void RenderTarget::ResumeWindow(IVec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The viewport is not part of a framebuffer, so each switch has to set it.
    glViewport(0, 0, size.x, size.y);
}

Bitmap RenderTarget::ReadWindow(IVec2 size) {
    Bitmap bitmap(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL writes the bottom row first. At four bytes a pixel, rows need no padding under GL's
    // default alignment of 4, so 640x480 pixels fill 1,228,800 bytes.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    return bitmap;
}

void RenderTarget::Clear(unsigned frame, IVec2 size, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glViewport(0, 0, size.x, size.y);
    // Comes before the clear, because glClear leaves depth untouched while depth writes are off.
    Apply({.depth = Depth::TestAndWrite});
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::Resolve() const {
    // Drawing moves to the other framebuffer before the drawn colours are bound for reading, as GL
    // does not define sampling a texture that is being drawn into. The first unit stays active
    // afterwards.
    Resume();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _drawnColor.name());
}

// Clears nothing, so what the resolved picture holds is kept and drawn over.
void RenderTarget::Resume() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved.name());
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::BindResolved(int unit) const {
    // Units count from 0, and this one stays active. Draw into another framebuffer while sampling
    // it, not into the resolved one.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _resolvedColor.name());
}

Bitmap RenderTarget::Read() const {
    return ReadFrom(_resolved.name());
}

Bitmap RenderTarget::ReadDrawn() const {
    return ReadFrom(_drawn.name());
}

Bitmap RenderTarget::ReadFrom(unsigned frame) const {
    Bitmap bitmap(_size);
    // Only the read binding changes, and it stays changed; drawing goes on into the same
    // framebuffer as before.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    return bitmap;
}

}  // namespace engine::gl
