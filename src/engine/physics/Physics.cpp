/*
 * Answers casts and overlap questions in two stages. Candidates brings the collider set up to date
 * and gathers what lies near a bounding box, then an exact test against each volume decides. All
 * casts go through Cast, which sorts the hits by distance; a ray is simply a ball of radius 0.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/physics/internal/world/Simulation.h"

namespace engine::Physics {
namespace {

// Callers may pass infinity, and infinity times a direction component of 0 would put NaN into the
// path's bounds.
constexpr float LongestCast = 1e4f;

std::vector<Occupant*> Candidates(const Bounds& bounds, LayerMask layers, Triggers triggers) {
    ColliderSet& colliders = Service<Simulation>().colliders();
    // This must come before Near, or colliders changed since the last sync would be looked up by
    // their old bounds.
    colliders.Sync();
    std::vector<Occupant*> found;
    colliders.Near(bounds, layers, found);
    if (triggers == Triggers::Ignore)
        std::erase_if(found, [](const Occupant* occupant) { return occupant->isTrigger; });
    return found;
}

std::optional<CastHit> Entry(Ray ray, float radius, float length, const Occupant& target) {
    const Volume ball = Volume::Sphere(ray.origin, radius);
    // A negative gap means that the ball starts inside the target, which it then passes through.
    if (GapBetween(ball, target.volume).width < 0) return std::nullopt;
    const std::optional<Impact> impact = Sweep(ball, ray.direction * length, target.volume);
    if (!impact) return std::nullopt;
    const float distance = impact->fraction * length;
    // The sweep yields the ball's centre; going back one radius against the normal gives the point
    // on the surface.
    return CastHit{ray.At(distance) - impact->normal * radius, impact->normal, distance, &target.collider};
}

// Where a ray leaves a shape is where it would enter it coming back.
std::optional<CastHit> Exit(Ray ray, float length, const Occupant& target) {
    // Starts the way back outside the target's bounds and ends it at the ray's origin. With the
    // centre 5 away and extents of length 2, it starts at 8; a hit 2 along the way back is an exit
    // at 6.
    const float beyond = glm::distance(ray.origin, target.bounds.center) + glm::length(target.bounds.extents) + 1;
    std::optional<CastHit> hit = Entry({ray.At(beyond), -ray.direction}, 0, beyond, target);
    if (hit) hit->distance = beyond - hit->distance;
    return hit && hit->distance <= length ? hit : std::nullopt;
}

std::vector<CastHit> Cast(Ray ray, float radius, float length, LayerMask layers, Triggers triggers,
                          BackFaces backFaces) {
    ray.direction = Math::Normalized(ray.direction);
    length = std::min(length, LongestCast);
    std::vector<CastHit> hits;
    // Written as a negation so that a NaN length is turned away too.
    if (ray.direction == Vec3(0) || !(length > 0)) return hits;

    const Bounds path = Swept({ray.origin, Vec3(radius)}, ray.direction * length, 0.01f);
    for (const Occupant* target : Candidates(path, layers, triggers)) {
        if (const auto hit = Entry(ray, radius, length, *target)) hits.push_back(*hit);
        if (backFaces == BackFaces::Ignore) continue;
        // This doesn't depend on an entry: a ray that starts inside a collider still reports the
        // face it leaves by.
        if (const auto hit = Exit(ray, length, *target)) hits.push_back(*hit);
    }
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

}  // namespace

std::optional<CastHit> Raycast(Ray ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return SphereCast(ray, 0, maxDistance, layers, triggers);
}

std::optional<CastHit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers, Triggers triggers) {
    const std::vector<CastHit> hits = Cast(ray, radius, maxDistance, layers, triggers, BackFaces::Ignore);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<CastHit> RaycastAll(Ray ray, float maxDistance, LayerMask layers, Triggers triggers, BackFaces backFaces) {
    return Cast(ray, 0, maxDistance, layers, triggers, backFaces);
}

size_t OverlapSphere(Vec3 center, float radius, std::span<Collider*> results, LayerMask layers, Triggers triggers) {
    const Volume ball = Volume::Sphere(center, radius);
    size_t count = 0;
    for (const Occupant* other : Candidates(ball.bounds(), layers, triggers)) {
        // A gap of 0 counts as touching. Once the results are full, the rest are skipped, so the
        // count never exceeds the span.
        if (count < results.size() && GapBetween(ball, other->volume).width <= 0) results[count++] = &other->collider;
    }
    return count;
}

}  // namespace engine::Physics
