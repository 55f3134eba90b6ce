/*
 * Keeps indexed vertices and instances in GL buffers and draws them. The constructor records the
 * attribute layout and the index buffer in one vertex array, so a draw binds only that. Buffers
 * may be refilled later without repeating the layout, because the vertex array refers to the
 * buffers and not to their contents.
 */
#include "engine/render/internal/gl/Geometry.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

int ComponentCount(Attribute attribute) {
    // Relies on the enum's order: Float is 0 and has one component, Float4 is 3 and has four.
    return attribute == Attribute::Bytes ? 4 : static_cast<int>(attribute) + 1;
}

int SizeOf(Attribute attribute) {
    return ComponentCount(attribute) * static_cast<int>(attribute == Attribute::Bytes ? 1 : sizeof(float));
}

// GL takes offsets into a buffer in the guise of pointers.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void LayOut(const Handle& buffer, std::initializer_list<Attribute> layout, GLuint location, GLuint divisor) {
    int stride = 0;
    for (const Attribute attribute : layout) stride += SizeOf(attribute);

    glBindBuffer(GL_ARRAY_BUFFER, buffer.name());
    size_t offset = 0;
    for (const Attribute attribute : layout) {
        const bool bytes = attribute == Attribute::Bytes;
        glEnableVertexAttribArray(location);
        // This also records the buffer bound to GL_ARRAY_BUFFER, which is why that is bound first.
        // A layout of Float3 and Bytes has a stride of 12 + 4 = 16 and offsets 0 and 12.
        glVertexAttribPointer(location, ComponentCount(attribute), bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              bytes ? GL_TRUE : GL_FALSE, stride, BufferOffset(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += SizeOf(attribute);
    }
}

}  // namespace

Geometry::Geometry(std::initializer_list<Attribute> vertex, std::initializer_list<Attribute> instance) {
    glBindVertexArray(_array.name());
    // The index buffer's binding belongs to the vertex array, so the array must be bound before
    // it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.name());
    LayOut(_vertices, vertex, 0, 0);
    // Locations go on from the vertex layout's last. A divisor of 1 moves to the next element once
    // per instance, not once per vertex.
    LayOut(_instances, instance, vertex.size(), 1);
}

void Geometry::Fill(const Handle& buffer, std::span<const std::byte> data) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size()), data.data(), GL_DYNAMIC_DRAW);
}

void Geometry::SetIndices(std::span<const uint32_t> indices) {
    // Brings this geometry's index buffer with it; otherwise the data would land in that of
    // whichever array was bound.
    glBindVertexArray(_array.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
}

void Geometry::Draw(DrawStats& stats, size_t firstIndex, size_t indexCount, size_t instanceCount) const {
    if (indexCount == 0 || instanceCount == 0) return;
    glBindVertexArray(_array.name());
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(instanceCount));
    ++stats.drawCalls;
    // For example, 36 indices drawn 10 times count as 120 triangles.
    stats.triangles += static_cast<int>(indexCount / 3 * instanceCount);
}

void Geometry::DrawLines(size_t firstIndex, size_t indexCount, size_t instanceCount) const {
    // Lines leave the statistics alone, so there is nothing to count here.
    if (indexCount == 0 || instanceCount == 0) return;
    glBindVertexArray(_array.name());
    glDrawElementsInstanced(GL_LINES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(instanceCount));
}

}  // namespace engine::gl
