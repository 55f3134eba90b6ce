/*
 * Casts one ray up and one down from the point and looks for a collider that both rays leave.
 */
#include "tools/scene/PhysicsUtils.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Physics.h"

namespace rollcall::PhysicsUtils {
namespace {

// The places where a ray leaves a collider.
std::vector<engine::CastHit> Exits(engine::Ray ray, engine::LayerMask layers) {
    // Back faces count because a ray that starts inside a collider meets the surface from within.
    auto hits = engine::Physics::RaycastAll(ray, std::numeric_limits<float>::infinity(), layers,
                                            engine::Triggers::Include, engine::BackFaces::Include);
    // For a ray along (0, 1, 0), a normal of (0, 1, 0) gives 1 and stays; (0, -1, 0) gives -1 and
    // goes.
    std::erase_if(hits, [&](const engine::CastHit& hit) { return glm::dot(hit.normal, ray.direction) <= 0; });
    return hits;
}

}  // namespace

bool IsInsideCollider(engine::Vec3 point, engine::LayerMask layerMask) {
    const auto above = Exits({point, engine::Up}, layerMask);
    const auto below = Exits({point, -engine::Up}, layerMask);
    return std::ranges::find_first_of(above, below, {}, &engine::CastHit::collider, &engine::CastHit::collider) !=
           above.end();
}

}  // namespace rollcall::PhysicsUtils
