#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

namespace engine {

namespace gl {
class Geometry;
}

struct MeshRecipe;

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    // Multiplies the colour it is drawn with.
    Color32 color;
};

// Triangles, three indices each, that wind clockwise seen from outside: cross(b - a, c - a) points out.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// A shape to draw, in one or more levels of detail. Content makes them from recipes (see MeshRecipe); code may too.
class Mesh : public Asset {
public:
    struct Level {
        MeshData data;
        // The largest radius on screen, in pixels, at which it still looks right. The finest level has no limit.
        float maxRadius = 0;
    };

    Mesh();
    explicit Mesh(MeshData data);
    ~Mesh() override;

    void Describe(Fields& f) override;
    void Verify() override;

    // The finest level.
    const MeshData& data() const { return _levels.front().data; }
    // Replaces all levels by this one.
    void setData(MeshData data);
    const Bounds& bounds() const { return _bounds; }

    // Finest first.
    const std::vector<Level>& levels() const { return _levels; }
    size_t LevelFor(float radiusInPixels) const;
    // 1 on the axes along which scaling stretches only the middle, so that bevels and round ends keep their shape.
    Vec3 stretchAxes() const { return _stretchAxes; }

    // Only while drawing. After a level's triangles come the edges of its triangles, as lines.
    gl::Geometry& Upload(size_t level) const;
    // Of a level that has been uploaded.
    size_t EdgeIndexCount(size_t level) const { return _edgeIndexCounts[level]; }

private:
    void SetLevels(std::vector<Level> levels);

    std::unique_ptr<MeshRecipe> _recipe;
    std::vector<Level> _levels;
    Bounds _bounds;
    Vec3 _stretchAxes;
    mutable std::vector<std::unique_ptr<gl::Geometry>> _gpu;
    mutable std::vector<size_t> _edgeIndexCounts;
};

}  // namespace engine
