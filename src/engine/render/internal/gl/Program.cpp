/*
 * Compiles and links a pair of GLSL shaders and sets their uniforms. Attach builds each stage with
 * the same prelude, then the constructor links them; a failure in either throws with the driver's
 * message. The setters write to whichever program is in use, so Use must come first.
 */
#include "engine/render/internal/gl/Program.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace engine::gl {
namespace {

using Message = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // The version has to be the very first line, ahead of the prelude. Fragment shaders have no
    // default precision for floats, so one is given.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // From here on it lives as long as the program does.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return;
    Message message{};
    // A longer log is cut to fit, with its terminating zero.
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude) {
    // If this throws, the `_program` member is already built and so is still destroyed, which
    // deletes the GL program.
    Attach(_program.name(), GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(_program.name(), GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(_program.name());

    GLint linked = GL_FALSE;
    glGetProgramiv(_program.name(), GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    Message message{};
    glGetProgramInfoLog(_program.name(), message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("Shaders do not link: {}", message.data()));
}

void Program::ReleaseCompiler() {
    glReleaseShaderCompiler();
}

void Program::Use() const {
    glUseProgram(_program.name());
}

int Program::Locate(const char* uniform) const {
    // Looked up by name on every call. An unknown name gives -1, which the glUniform functions
    // silently ignore.
    return glGetUniformLocation(_program.name(), uniform);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(Locate(uniform), value);
}

void Program::Set(const char* uniform, const Vec2& value) const {
    glUniform2fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Vec3& value) const {
    glUniform3fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Vec4& value) const {
    glUniform4fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // glm stores matrices by column, as GL expects, so nothing is transposed; the pointer leads to
    // all 16 floats in a row.
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine::gl
