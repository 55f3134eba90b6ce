/*
 * Sets the pipeline state that draws run under. `Apply` lays down the whole baseline, while
 * `MarkEdges`, `OnlyWhereMarked` and `Clip` alter parts of it, so a call to either of the last two
 * must follow the `Apply` of its draw.
 */
#include "engine/render/internal/gl/State.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

void Apply(const State& state) {
    Switch(GL_BLEND, state.blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, state.depth != Depth::Ignore);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depth == Depth::TestAndWrite ? GL_TRUE : GL_FALSE);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // `glClear` obeys the colour mask too, so a mask left closed by `MarkEdges` would keep a later
    // clear from touching the colour.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void MarkEdges() {
    // Two pixels across: the pixels on either side of the edge, which are all that the smoothing mixes.
    constexpr float LineWidth = 2;
    Apply({.blend = false, .depth = Depth::Test});
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    // Only a fragment that passes the depth test replaces the stencil value with 1.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glLineWidth(LineWidth);
}

void OnlyWhereMarked(bool marked) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(marked ? GL_EQUAL : GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Clip(int x, int y, int width, int height) {
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative size and would keep the old rectangle; a size of 0 shuts out every
    // pixel.
    glScissor(x, y, std::max(width, 0), std::max(height, 0));
}

}  // namespace engine::gl
