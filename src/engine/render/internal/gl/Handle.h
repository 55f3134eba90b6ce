#pragma once

#include <utility>

namespace engine::gl {

// Owns the name of one GL object. Like everything in this folder it needs the window's context, so a window
// outlives the engine that draws into it.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    Handle() = default;
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    unsigned name() const { return _name; }
    explicit operator bool() const { return _name != 0; }

private:
    Kind _kind = Kind::Buffer;
    unsigned _name = 0;
};

}  // namespace engine::gl
