/*
 * Creates and deletes GL objects by kind. A name of 0 means that nothing is owned, as in a default
 * or moved-from handle, and the destructor then makes no GL call. A new kind needs a case in both
 * switches.
 */
#include "engine/render/internal/gl/Handle.h"

#include <GLES3/gl3.h>

namespace engine::gl {

Handle::Handle(Kind kind) : _kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

// Swaps, so the object held until now is deleted when `other` is destroyed, not at once. Assigning
// a handle to itself changes nothing.
Handle& Handle::operator=(Handle&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    return *this;
}

Handle::~Handle() {
    if (_name == 0) return;
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

}  // namespace engine::gl
