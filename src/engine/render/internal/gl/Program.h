#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/internal/gl/Handle.h"

namespace engine::gl {

// A linked pair of GLSL ES 3.00 shaders. The sources leave out the version and precision lines.
class Program {
public:
    // Throws with the compiler's message. `prelude` goes in front of both sources.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

    // Once the programs that are wanted are built: lets the driver drop what it keeps for compiling, which with
    // software GL is the library of built-in functions that the first compile parses, several megabytes. A program
    // built after this still compiles, the driver parsing that library again.
    static void ReleaseCompiler();

    void Use() const;

    // The program must be in use. A uniform that the shaders lack is ignored.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec2& value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    int Locate(const char* uniform) const;

    Handle _program{Handle::Kind::Program};
};

}  // namespace engine::gl
