#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

// Where a cast met a collider, and how far along the cast that was.
struct CastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
};

enum class Triggers { Include, Ignore };
// Whether a ray also hits a collider where it leaves it. The normal points out of the collider either way.
enum class BackFaces { Ignore, Include };

// Questions to the colliders as they stand right now, those made or moved in this frame included.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};
inline constexpr LayerMask DefaultCastLayers = ~LayerMask::Of(Layers::IgnoredByCasts);

// The nearest hit. A cast passes through a collider that it starts in. The distance may be infinite.
std::optional<CastHit> Raycast(Ray ray, float maxDistance, LayerMask layers = DefaultCastLayers,
                               Triggers triggers = Triggers::Include);
std::optional<CastHit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers = DefaultCastLayers,
                                  Triggers triggers = Triggers::Include);
// Every hit, nearest first.
std::vector<CastHit> RaycastAll(Ray ray, float maxDistance, LayerMask layers = DefaultCastLayers,
                                Triggers triggers = Triggers::Include, BackFaces backFaces = BackFaces::Ignore);

// Fills `results` with as many of the colliders that touch the sphere as fit, oldest first; returns how many.
size_t OverlapSphere(Vec3 center, float radius, std::span<Collider*> results, LayerMask layers = LayerMask::All(),
                     Triggers triggers = Triggers::Include);

}  // namespace Physics
}  // namespace engine
