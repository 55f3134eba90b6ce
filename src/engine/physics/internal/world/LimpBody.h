#pragma once

#include <deque>

#include "engine/animation/internal/Posture.h"
#include "engine/physics/Body.h"
#include "engine/physics/internal/world/Solver.h"

namespace engine {

class Rig;

// A humanoid in the solver: a trunk, a head and two parts to each arm and leg. It starts as near to the rig's posture
// as its joints allow, at the lengths the rig has at rest, so that a body curled into a wheel does not burst open.
class LimpBody {
public:
    LimpBody(Solver& solver, const Rig& rig, float mass, Vec3 velocity);

    // The trunk comes first.
    std::span<Body* const> bodies() const { return _bodies; }
    bool movedInLastStep() const;
    // In the rig's own space, that far between the last two steps.
    Posture PostureAt(float stepFraction) const;

private:
    class Limb final : public Body {
    public:
        Limb(Solver& solver, const Volume& volume, float mass);

        Vec3 position() const override { return _solid.pose().position; }
        float mass() const override { return _mass; }
        SolverBody& solid() { return _solid; }
        const SolverBody& solid() const { return _solid; }

    private:
        float gyrationRadius() const override { return _size; }

        float _mass;
        float _size;
        SolverBody _solid;
    };

    // Where a joint of the rig rides.
    struct Seat {
        size_t limb = 0;
        Vec3 offset;
    };

    const Rig& _rig;
    std::deque<Limb> _limbs;
    std::deque<SolverJoint> _joints;
    std::vector<Body*> _bodies;
    std::array<Seat, HumanBoneCount> _seats;
    Quat _headOffset;
};

}  // namespace engine
