/*
 * Keeps a record of each collider, filed in repeating slabs by the Z range of its bounds, which is
 * what Near searches. Sync hands records whose stamp, layer or changed flag no longer fits to
 * Update, which refreshes volume, slabs and mover, wakes sleepers nearby and marks the record
 * restless. Remove only marks a record as gone; Purge frees it later, so bare pointers to it hold
 * until then.
 */
#include "engine/physics/internal/world/ColliderSet.h"

#include "engine/physics/Collider.h"

namespace engine {
namespace {

// Tells whether a collider still sits in its body as the solver was told, rounding aside. Without
// extents the rotation does not matter. The abs is there because q and -q are the same rotation;
// 0.9999 lets through a turn of about 1.6 degrees.
bool NearlyEqual(const Volume& a, const Volume& b) {
    constexpr float Tolerance = 2e-3f;
    return glm::distance(a.center, b.center) < Tolerance && glm::distance(a.extents, b.extents) < Tolerance &&
           std::abs(a.radius - b.radius) < Tolerance &&
           (a.extents == Vec3(0) || std::abs(glm::dot(a.rotation, b.rotation)) > 0.9999f);
}

}  // namespace

void ColliderSet::Add(Collider& collider) {
    _occupants.push_back(std::make_unique<Occupant>(collider, collider.object(), ++_serials));
    collider._occupant = _occupants.back().get();
}

void ColliderSet::Remove(Occupant& occupant) {
    // Has to come first: it does nothing once the slab count is 0, and needs the mover to tell
    // whether this was an obstacle.
    Disturb(occupant);
    File(occupant, {0, 0});
    SetMover(occupant, nullptr);
    occupant.standIn.reset();
    occupant.collider._occupant = nullptr;
    occupant.gone = true;
}

void ColliderSet::Purge() {
    // This list points into _occupants, so it is cleared while the gone flags can still be read.
    std::erase_if(_restless, [](const Occupant* occupant) { return occupant->gone; });
    std::erase_if(_occupants, [](const auto& occupant) { return occupant->gone; });
}

void ColliderSet::Attach(Mover& mover) {
    _movers[&mover.body.transform()] = &mover;
    for (Collider* collider : mover.body.GetComponentsInChildren<Collider>()) collider->NoteChange();
}

void ColliderSet::Detach(Mover& mover) {
    _movers.erase(&mover.body.transform());
    for (Occupant* occupant : std::exchange(mover.colliders, {})) {
        occupant->mover = nullptr;
        // Makes the next Sync look for another mover further up.
        occupant->changed = true;
    }
}

Mover* ColliderSet::MoverAbove(const Transform& transform) const {
    for (const Transform* at = &transform; at; at = at->parent()) {
        if (const auto found = _movers.find(at); found != _movers.end()) return found->second;
    }
    return nullptr;
}

void ColliderSet::Sync() {
    for (const auto& occupant : _occupants) {
        if (occupant->gone) continue;
        const SceneObject& object = occupant->object;
        if (occupant->changed || occupant->stamp != object.transform().stamp() || occupant->layer != object.layer()) {
            Update(*occupant);
        }
    }
}

void ColliderSet::Sync(const Mover& mover) {
    // By index, because Update may take from this list and add to it through SetMover.
    for (size_t i = 0; i < mover.colliders.size(); ++i) Update(*mover.colliders[i]);
}

void ColliderSet::Update(Occupant& occupant) {
    const SceneObject& object = occupant.object;
    const Volume volume = occupant.collider.volume();
    Mover* mover = MoverAbove(object.transform());
    const bool changed = occupant.changed || occupant.layer != object.layer() || occupant.mover != mover;
    // Noted even if the volume proves the same, or each Sync would come back here.
    occupant.stamp = object.transform().stamp();
    // A spinning gem ends here.
    if (!changed && volume == occupant.volume) return;

    // Wakes what slept against the old place, while the old bounds and mover are still known; the
    // second call does it for the new place.
    Disturb(occupant);
    if (changed || volume.extents != occupant.volume.extents || volume.radius != occupant.volume.radius) {
        occupant.standIn.reset();
    } else if (occupant.standIn) {
        occupant.standIn->Teleport(volume.pose());
    }
    if (changed) {
        occupant.changed = false;
        occupant.isTrigger = occupant.collider.isTrigger();
        occupant.layer = object.layer();
        occupant.touching = Layers::Touching(occupant.layer);
        SetMover(occupant, mover);
    }
    occupant.volume = volume;
    occupant.bounds = volume.bounds();
    File(occupant, SlabsOf(occupant.bounds));
    MarkRestless(occupant);
    Disturb(occupant);

    // Compared in the body's own space, so that a body carrying its colliders along does not count
    // as reshaped.
    if (mover && mover->solverBody && !occupant.isTrigger) {
        const Transform& place = mover->body.transform();
        mover->reshaped |= !NearlyEqual(volume.Within({place.position(), place.rotation()}), occupant.inBody);
    }
}

void ColliderSet::SetMover(Occupant& occupant, Mover* mover) {
    if (occupant.mover) {
        std::erase(occupant.mover->colliders, &occupant);
        occupant.mover->reshaped = true;
    }
    occupant.mover = mover;
    if (mover) {
        mover->colliders.push_back(&occupant);
        mover->reshaped = true;
    }
}

// Whatever sleeps against a solid must notice when that moves or goes.
void ColliderSet::Disturb(const Occupant& occupant) {
    if (occupant.slabCount > 0 && occupant.isObstacle()) _solver.Wake(occupant.bounds, occupant.touching);
}

// Gives the first slab, wrapped, and the count. Bounds from z = -3 to 1 give first = -2 and count
// = 3, which is slabs 510, 511 and 0.
std::pair<int, int> ColliderSet::SlabsOf(const Bounds& bounds) {
    constexpr float Farthest = 1e6f;
    const float first = std::floor(bounds.min().z / SlabDepth);
    const float count = std::floor(bounds.max().z / SlabDepth) - first + 1;
    // Negated so that NaN, which fails both comparisons, ends here too. Bounds that are too long
    // or too far out go into all slabs, and the casts below stay in range.
    if (!(count < SlabCount && std::abs(first) < Farthest)) return {0, SlabCount};
    return {(static_cast<int>(first) % SlabCount + SlabCount) % SlabCount, static_cast<int>(count)};
}

void ColliderSet::File(Occupant& occupant, std::pair<int, int> slabs) {
    if (slabs == std::pair(occupant.firstSlab, occupant.slabCount)) return;
    for (int i = 0; i < occupant.slabCount; ++i) std::erase(_slabs[(occupant.firstSlab + i) % SlabCount], &occupant);
    std::tie(occupant.firstSlab, occupant.slabCount) = slabs;
    for (int i = 0; i < occupant.slabCount; ++i) _slabs[(occupant.firstSlab + i) % SlabCount].push_back(&occupant);
}

void ColliderSet::Near(const Bounds& bounds, LayerMask layers, std::vector<Occupant*>& found) const {
    found.clear();
    const auto [first, count] = SlabsOf(bounds);
    for (int i = 0; i < count; ++i) {
        for (Occupant* occupant : _slabs[(first + i) % SlabCount]) {
            // Slabs repeat every 1024 units, so sharing one proves nothing until the bounds are
            // compared.
            if (layers.Has(occupant->layer) && Overlap(bounds, occupant->bounds)) found.push_back(occupant);
        }
    }
    // An occupant that spans several slabs turns up once in each; sorting puts the copies side by
    // side for unique.
    std::ranges::sort(found, {}, &Occupant::serial);
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

void ColliderSet::MarkRestless(Occupant& occupant) {
    if (!std::exchange(occupant.restless, true)) _restless.push_back(&occupant);
}

void ColliderSet::Settle() {
    for (Occupant* occupant : _restless) occupant->restless = false;
    _restless.clear();
}

}  // namespace engine
