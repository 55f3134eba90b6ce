#pragma once

#include "engine/physics/internal/world/Placement.h"

namespace engine {

class Transform;

// Shows a body between its last two steps, and puts it back before the next. What game code has done to the transform
// in the meantime stands.
class Smoothing {
public:
    // The step's movement starts here.
    void Begin(const Transform& transform);
    void End(const Transform& transform);
    void Show(Transform& transform, float fraction);
    void Restore(Transform& transform);

private:
    void AdoptTeleport(const Transform& transform);

    // In the parent's space.
    Placement _from, _to;
    Placement _written;
    const Transform* _parent = nullptr;
    bool _showing = false;
};

}  // namespace engine
