/*
 * Builds a texture's smaller levels by drawing a quad into each, with a shader that averages four
 * texels of the level above. Make notes the GL state it is about to disturb, allocates the levels
 * if need be, and draws from level 1 down to 1x1. Saved puts its share of the state back when it
 * goes out of scope, while Make itself restores the texture bindings and the active unit.
 */
#include "engine/render/internal/gl/Mipmaps.h"

#include <array>
#include <vector>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec2 corner;
void main() { gl_Position = vec4(corner, 0.0, 1.0); }
)";

// Each pixel is the mean of the four below it on the level above; an odd last row or column is counted twice.
constexpr std::string_view FragmentSource = R"(
uniform sampler2D larger;
out vec4 result;
void main() {
    ivec2 last = textureSize(larger, 0) - 1;
    ivec2 corner = 2 * ivec2(gl_FragCoord.xy);
    result = (texelFetch(larger, min(corner, last), 0) + texelFetch(larger, min(corner + ivec2(1, 0), last), 0) +
              texelFetch(larger, min(corner + ivec2(0, 1), last), 0) + texelFetch(larger, min(corner + 1, last), 0)) *
             0.25;
}
)";

// Sides are halved, rounding down, but never below 1: a 5x2 picture has a level 1 of 2x1 and a
// level 2 of 1x1.
IVec2 LevelSize(IVec2 size, int level) {
    return glm::max(IVec2(size.x >> level, size.y >> level), IVec2(1));
}

// What Make changes, as the caller had it.
struct Saved {
    Saved() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFrame);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFrame);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetBooleanv(GL_COLOR_WRITEMASK, colorMask.data());
        for (size_t i = 0; i < Capabilities.size(); ++i) enabled[i] = glIsEnabled(Capabilities[i]);
    }
    ~Saved() {
        // Runs on leaving Make, after its last statement.
        for (size_t i = 0; i < Capabilities.size(); ++i)
            enabled[i] ? glEnable(Capabilities[i]) : glDisable(Capabilities[i]);
        glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        glBindVertexArray(static_cast<GLuint>(vertexArray));
        glUseProgram(static_cast<GLuint>(program));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        // The two framebuffer bindings are restored apart, as the caller may read from one and
        // draw into another.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFrame));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFrame));
    }
    // A copy would restore the state a second time.
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

    static constexpr std::array<GLenum, 5> Capabilities{GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST,
                                                        GL_STENCIL_TEST};
    GLint drawFrame = 0, readFrame = 0, program = 0, vertexArray = 0, arrayBuffer = 0;
    std::array<GLint, 4> viewport{};
    std::array<GLboolean, 4> colorMask{};
    std::array<GLboolean, Capabilities.size()> enabled{};
};

}  // namespace

Mipmaps::Mipmaps() : _program(VertexSource, FragmentSource) {
    // The corners of clip space, so the quad fills whatever viewport is set.
    _quad.SetVertices(std::vector<Vec2>{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    _quad.SetIndices(QuadIndices);
}

void Mipmaps::Make(IVec2 size, bool hasStorage, bool alphaOnly) const {
    GLint texture = 0, unit = 0;
    // Asked before the unit is switched, since the answer is that of the caller's active unit.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    const Saved saved;
    // The shader samples the first unit.
    glActiveTexture(GL_TEXTURE0);
    GLint onFirstUnit = 0;
    // What the caller had on the first unit makes way for the texture and is bound again at the
    // end. If the first unit was active, both are the same.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &onFirstUnit);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    // Counts until a level is 1x1: 5x2 gives 3 levels. A 1x1 picture has one level, and both loops
    // below do nothing.
    int levels = 1;
    while (LevelSize(size, levels - 1) != IVec2(1)) ++levels;
    if (!hasStorage) {
        for (int level = 1; level < levels; ++level) {
            const IVec2 extent = LevelSize(size, level);
            if (alphaOnly)
                glTexImage2D(GL_TEXTURE_2D, level, GL_R8, extent.x, extent.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
            else
                glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, extent.x, extent.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
    }
    // Blending would mix in the levels' undefined contents, and a scissor left by the caller could
    // cut the quad short.
    for (const GLenum capability : Saved::Capabilities) glDisable(capability);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    _program.Use();
    // Declared after `saved`, so destroyed before it: deleting a bound framebuffer resets the
    // binding to 0, and `saved` then binds the caller's.
    const Handle frame(Handle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frame.name());
    DrawStats ignored;
    for (int level = 1; level < levels; ++level) {
        // Only the level above is read, so that the one drawn into is not also sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level - 1);
        // With base and maximum the same, level 0 in the shader's textureSize and texelFetch means
        // this one level.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level - 1);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(texture),
                               level);
        const IVec2 extent = LevelSize(size, level);
        glViewport(0, 0, extent.x, extent.y);
        _quad.Draw(ignored, 0, QuadIndices.size());
    }
    // Opens the whole chain to sampling again, as the loop left it narrowed to one level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    // Must come before the unit is switched back, because it binds to the active unit, which is
    // still the first.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(onFirstUnit));
    glActiveTexture(static_cast<GLenum>(unit));
}

}  // namespace engine::gl
