#pragma once

#include <array>
#include <unordered_map>

#include "engine/physics/internal/world/Occupant.h"

namespace engine {

// Knows where every collider is. The world is long and narrow, so they are sorted into slabs along Z.
class ColliderSet {
public:
    explicit ColliderSet(Solver& solver) : _solver(solver) {}

    void Add(Collider& collider);
    // The record stays, marked as gone, until the next Purge.
    void Remove(Occupant& occupant);
    void Purge();

    void Attach(Mover& mover);
    void Detach(Mover& mover);
    Mover* MoverAbove(const Transform& transform) const;

    // Catches up with what has been done to the colliders and their transforms.
    void Sync();
    void Sync(const Mover& mover);

    // The colliders whose bounds overlap these, oldest first.
    void Near(const Bounds& bounds, LayerMask layers, std::vector<Occupant*>& found) const;

    // Those that have moved, changed or appeared since the last Settle.
    const std::vector<Occupant*>& restless() const { return _restless; }
    void MarkRestless(Occupant& occupant);
    void Settle();

private:
    static constexpr int SlabCount = 512;  // they repeat along the track
    static constexpr float SlabDepth = 2;

    static std::pair<int, int> SlabsOf(const Bounds& bounds);
    void Update(Occupant& occupant);
    void File(Occupant& occupant, std::pair<int, int> slabs);
    void SetMover(Occupant& occupant, Mover* mover);
    void Disturb(const Occupant& occupant);

    Solver& _solver;
    std::vector<std::unique_ptr<Occupant>> _occupants;
    std::vector<Occupant*> _restless;
    std::array<std::vector<Occupant*>, SlabCount> _slabs;
    std::unordered_map<const Transform*, Mover*> _movers;
    std::uint64_t _serials = 0;
};

}  // namespace engine
