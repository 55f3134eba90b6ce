#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/world/Smoothing.h"
#include "engine/physics/internal/world/Solver.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;

// The simulation's record of one spell in which a Rigidbody is switched on.
struct Mover {
    explicit Mover(Rigidbody& body) : body(body) {}

    bool isLoose() const { return !body.isKinematic() && !body.freezeRotation(); }

    Rigidbody& body;
    bool gone = false;
    bool isLively = false;
    std::uint32_t stamp = 0;
    std::vector<Occupant*> colliders;
    Vec3 motion;  // in this step, teleports left out
    Smoothing smoothing;

    // While it is loose:
    std::unique_ptr<SolverBody> solverBody;
    Placement solved;  // where the solver last left its transform
    Placement offset;  // of the transform from the solver's body
    bool reshaped = false;
};

// The same for a Collider. Once it is gone, its collider may have been freed.
struct Occupant {
    Occupant(Collider& collider, const SceneObject& object, std::uint64_t serial)
        : object(object), collider(collider), serial(serial) {}

    bool Meets(const Occupant& other) const {
        return touching.Has(other.layer) && this != &other && (!mover || mover != other.mover);
    }
    // A solid that the solver does not move.
    bool isObstacle() const { return !isTrigger && !(mover && mover->isLoose()); }
    Vec3 motion() const { return mover ? mover->motion : Vec3(0); }

    const SceneObject& object;
    std::uint32_t stamp = 0;
    int layer = 0;
    bool gone = false;
    bool changed = true;    // in a way that its transform does not show
    bool restless = false;  // what it overlaps has to be found anew
    bool isTrigger = false;

    Collider& collider;
    const std::uint64_t serial;  // all order comes from this, never from addresses
    LayerMask touching;
    Mover* mover = nullptr;
    Volume volume;
    Volume inBody;  // as its loose body's shape has it
    Bounds bounds;
    int firstSlab = 0, slabCount = 0;
    std::unique_ptr<SolverBody> standIn;  // an obstacle gets one when a loose body first comes near
};

// Two colliders that touch. The normal points away from the second.
struct Contact {
    Occupant* a = nullptr;
    Occupant* b = nullptr;
    Vec3 point;
    Vec3 normal;
    float fraction = 0;  // of the step, when they met
};

}  // namespace engine
