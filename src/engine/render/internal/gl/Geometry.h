#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/internal/gl/Handle.h"

namespace engine::gl {

// One member of a vertex or instance struct. `Bytes` is four of them, read as 0 to 1.
enum class Attribute { Float, Float2, Float3, Float4, Bytes };

// What a frame cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

// Indexed triangles on the GPU, with optional per-instance data.
class Geometry {
public:
    // The layouts list the members of tightly packed structs; shader locations count up from 0 through both.
    explicit Geometry(std::initializer_list<Attribute> vertex, std::initializer_list<Attribute> instance = {});

    template <class Vertex>
    void SetVertices(const std::vector<Vertex>& vertices) {
        Fill(_vertices, std::as_bytes(std::span(vertices)));
    }
    template <class Instance>
    void SetInstances(const std::vector<Instance>& instances) {
        Fill(_instances, std::as_bytes(std::span(instances)));
    }
    void SetIndices(std::span<const uint32_t> indices);

    // Draws with the program in use.
    void Draw(DrawStats& stats, size_t firstIndex, size_t indexCount, size_t instanceCount = 1) const;
    // The same, of lines, two indices each.
    void DrawLines(size_t firstIndex, size_t indexCount, size_t instanceCount = 1) const;

private:
    static void Fill(const Handle& buffer, std::span<const std::byte> data);

    Handle _array{Handle::Kind::VertexArray};
    Handle _vertices{Handle::Kind::Buffer};
    Handle _instances{Handle::Kind::Buffer};
    Handle _indices{Handle::Kind::Buffer};
};

}  // namespace engine::gl
