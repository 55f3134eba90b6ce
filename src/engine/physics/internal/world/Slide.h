#pragma once

#include "engine/physics/internal/world/ColliderSet.h"

namespace engine {

// Moves driven bodies. A solver lets shapes sink into each other and then catches them on the hidden edge between two
// pieces of floor; this sweeps the shape instead and keeps it a hair clear of everything, so it neither snags nor
// tunnels at any speed.
class Slide {
public:
    explicit Slide(const ColliderSet& colliders) : _colliders(colliders) {}

    // Returns how far the body gets in the step, takes from its velocity what it ran into, and adds what it touched.
    Vec3 Move(const Mover& mover, float seconds, std::vector<Contact>& contacts);

private:
    struct Pair {
        Occupant* own;
        Occupant* obstacle;
    };
    struct Hit : Impact {
        Pair pair;
    };

    void Gather(const Mover& mover, float reach);
    void PushClear();
    std::optional<Hit> FirstHit(Vec3 from, Vec3 motion) const;
    bool StepOver(Vec3 motion);
    void Note(const Pair& pair, Vec3 normal);

    const ColliderSet& _colliders;
    std::vector<Occupant*> _near;
    std::vector<Pair> _pairs;
    std::vector<Contact>* _collisions = nullptr;
    Vec3 _moved;
    Vec3 _velocity;
};

}  // namespace engine
