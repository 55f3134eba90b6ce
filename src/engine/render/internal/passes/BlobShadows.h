#pragma once

#include <span>

#include "engine/render/Texture.h"
#include "engine/render/internal/DrawList.h"

namespace engine {

// Lays a soft dark spot on the ground below each caster.
class BlobShadows {
public:
    BlobShadows();

    const Material& material() const { return _material; }
    // The spots as triangles in world space, good until the next call.
    const MeshData& Build(std::span<const ShadowCaster> casters, std::span<const DrawItem> solids);

private:
    struct Ground {
        const DrawItem* item;
        Bounds bounds;
    };
    struct Spot {
        Vec3 position;
        Vec3 normal;
        float radius;
        float strength;
    };

    std::optional<Spot> Drop(const ShadowCaster& caster) const;
    float CrowdingOf(const Spot& spot) const;
    void AddQuad(const Spot& spot, float opacity);

    Texture _texture;
    Material _material;
    std::vector<Ground> _grounds;
    std::vector<Spot> _spots;
    MeshData _quads;
};

}  // namespace engine
