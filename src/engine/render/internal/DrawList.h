#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/internal/View.h"
#include "engine/render/internal/gl/Geometry.h"

namespace engine {

// World geometry with a shader of its own, such as text. Renderers fill it through DrawList::Batch.
class WorldBatch {
public:
    virtual ~WorldBatch() = default;
    // Draws what was added, after solid things and shadows and before see-through ones, and forgets it.
    virtual void Flush(const View& view, gl::DrawStats& stats) = 0;
};

struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    size_t level;
    Mat4 matrix;
    Color color;
    float depth;
};

struct ShadowCaster {
    Vec3 position;
    float radius;
};

// What the renderers want drawn in one picture. Meshes and materials must last until the picture is done.
class DrawList {
public:
    const View& view() const { return *_view; }

    // One instance, at the level of detail that suits its size on screen. Those that share a mesh and a material are
    // one draw call, whatever their colours.
    void Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color color);
    // Append triangles in world space to this; all of one material are one draw call. They show their vertices'
    // colours, not the material's. Indices count from the start of the whole buffer.
    MeshData& Triangles(const Material& material);
    // Append lines in world space to this, two indices each, where the edge smoothing is to look, as it does along the
    // edges of meshes: triangles have no such edges of their own. Only the vertices' positions count.
    MeshData& Outlines() { return _outlines; }
    // A soft round shadow on the ground below the point, fainter the higher the point is. Ground is any solid instance
    // that is a few units across. Shadows that overlap share their darkness.
    void AddShadow(Vec3 position, float radius);

    // The one batch of this type. It is made on first use, when there is a GL context, and kept from then on.
    template <std::derived_from<WorldBatch> T>
    T& Batch() {
        for (const auto& [type, batch] : _batches) {
            if (type == typeid(T)) return static_cast<T&>(*batch);
        }
        return static_cast<T&>(*_batches.emplace_back(typeid(T), std::make_unique<T>()).second);
    }

private:
    friend class WorldPass;

    void Begin(const View& view);

    const View* _view = nullptr;
    std::vector<DrawItem> _solid;
    std::vector<DrawItem> _seeThrough;
    std::vector<ShadowCaster> _shadows;
    std::vector<std::pair<const Material*, std::unique_ptr<MeshData>>> _triangles;
    MeshData _outlines;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldBatch>>> _batches;
};

}  // namespace engine
