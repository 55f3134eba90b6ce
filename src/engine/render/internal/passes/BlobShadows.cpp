/*
 * Finds the ground under each caster and lays a softly blurred quad on it. `Build` gathers the
 * solids broad enough to be ground, drops every caster onto them, and only then adds the quads,
 * because the opacity of a spot depends on all the others. The lists are members that each call
 * refills, and `_grounds` points into the caller's `solids`, so it is of use only during that
 * call.
 */
#include "engine/render/internal/passes/BlobShadows.h"

namespace engine {
namespace {

constexpr Color Shade{0.08f, 0.10f, 0.30f, 0.34f};
constexpr float SmallestGroundArea = 3;
// A caster may have sunk this far into its ground.
constexpr float SinkAllowance = 0.4f;
// From this height a shadow has faded away.
constexpr float FadeHeight = 14;
// Clears the ground and markings painted on it.
constexpr float Lift = 0.04f;
// The blur reaches beyond the caster's radius.
constexpr float Spread = 1.35f;

Bitmap SoftDisc() {
    constexpr int Size = 64;
    Bitmap bitmap({Size, Size});
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / Size) - 1.0f);
            // Full up to a quarter of the radius and gone at 0.97. The centres of the outermost
            // pixels lie at 0.984 or beyond, so the border of the bitmap is empty and the quad
            // shows no edge.
            const float cover = 1 - glm::smoothstep(0.25f, 0.97f, distance);
            bitmap.At(x, y) = Color32::From(Color::White() * cover);
        }
    }
    return bitmap;
}

}  // namespace

BlobShadows::BlobShadows() : _texture(SoftDisc()) {
    _material.texture = &_texture;
    _material.glow = 1;
    _material.transparent = true;
}

const MeshData& BlobShadows::Build(std::span<const ShadowCaster> casters, std::span<const DrawItem> solids) {
    _quads.vertices.clear();
    _quads.indices.clear();
    if (casters.empty()) return _quads;

    _grounds.clear();
    for (const DrawItem& item : solids) {
        const Bounds bounds = item.mesh->bounds().Transformed(item.matrix);
        // Measured in world space over x and z: a top of 1 by 2 is too small to catch a shadow,
        // one of 2 by 2 is not.
        if (bounds.size().x * bounds.size().z >= SmallestGroundArea) _grounds.push_back({&item, bounds});
    }
    _spots.clear();
    for (const ShadowCaster& caster : casters) {
        if (const auto spot = Drop(caster)) _spots.push_back(*spot);
    }
    for (const Spot& spot : _spots) AddQuad(spot, Shade.a * spot.strength / CrowdingOf(spot));
    return _quads;
}

std::optional<BlobShadows::Spot> BlobShadows::Drop(const ShadowCaster& caster) const {
    // The search starts above the caster, so ground that it has sunk into still lies below the
    // start.
    const Vec3 from = caster.position + Up * SinkAllowance;
    float nearest = FadeHeight;
    Vec3 normal;
    for (const auto& [item, bounds] : _grounds) {
        const Vec3 offset = from - bounds.center;
        if (std::abs(offset.x) > bounds.extents.x || std::abs(offset.z) > bounds.extents.z) continue;
        // Skips a box that lies wholly above the start, or whose top is farther down than the best
        // hit so far.
        if (offset.y < -bounds.extents.y || offset.y - bounds.extents.y > nearest) continue;

        // The coarsest level has the same top, and no bevels to distort.
        const MeshData& mesh = item->mesh->levels().back().data;
        const auto corner = [&, item = item](size_t i) {
            return Vec3(item->matrix * Vec4(mesh.vertices[mesh.indices[i]].position, 1)) - from;
        };
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
            // Corners are relative to the start, so the line straight down passes through the
            // origin of x and z. It meets an upward-facing triangle if no side has the origin on
            // its outer side; triangles that face down fail here.
            if (glm::cross(a, b).y < 0 || glm::cross(b, c).y < 0 || glm::cross(c, a).y < 0) continue;
            const Vec3 facing = glm::cross(b - a, c - a);
            // What is left with 0 stands upright, and the division below needs more than that.
            if (facing.y <= 0) continue;
            // Solves the triangle's plane for the point straight below the start: level ground
            // with `a.y` at -2 gives a drop of 2.
            const float drop = -glm::dot(a, facing) / facing.y;
            if (drop < 0 || drop >= nearest) continue;
            nearest = drop;
            normal = glm::normalize(facing);
        }
    }
    if (nearest >= FadeHeight) return std::nullopt;
    // The drop includes the allowance, so a caster resting exactly on its ground has a strength of
    // 1 - 0.4 / 14, about 0.97.
    return Spot{from - Up * nearest, normal, caster.radius * Spread, 1 - nearest / FadeHeight};
}

// 1 for a spot on its own. Without this the seats of a vehicle would add up to a black hole.
float BlobShadows::CrowdingOf(const Spot& spot) const {
    // The spot is in the list itself and adds 1. A second one of radius 1 at a distance of 0.5
    // adds 0.5, and `Build` then divides the opacity of each by 1.5.
    float crowding = 0;
    for (const Spot& other : _spots)
        crowding += std::max(0.0f, 1 - glm::distance(spot.position, other.position) / other.radius);
    return crowding;
}

void BlobShadows::AddQuad(const Spot& spot, float opacity) {
    const Quat tilt = Math::FromToRotation(Up, spot.normal);
    const Color32 color = Color32::From({Shade.r, Shade.g, Shade.b, opacity});
    const auto first = static_cast<std::uint32_t>(_quads.vertices.size());
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 offset = (uv * 2.0f - 1.0f) * spot.radius;
        // The lift is turned along with the corner, so the quad clears a slope by the same
        // distance as level ground.
        _quads.vertices.push_back({spot.position + tilt * Vec3(offset.x, Lift, offset.y), spot.normal, uv, color});
    }
    _quads.indices.insert(_quads.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace engine
