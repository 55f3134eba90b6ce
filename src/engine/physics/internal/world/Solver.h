#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/internal/world/Volume.h"
#include "engine/scene/Layers.h"

class btCollisionShape;
class btRigidBody;
class btTypedConstraint;

namespace engine {

class Body;
class SolverBody;
struct Occupant;
struct Contact;

// The Bullet world. It holds only what tumbles and what that has come near, and does nothing while all of it sleeps.
class Solver {
public:
    Solver();
    ~Solver();

    // The bodies that it moves, oldest first.
    const std::vector<SolverBody*>& loose() const { return _loose; }
    // Takes over the velocities that the game has set. False if everything sleeps.
    bool Prepare();
    void Step(float seconds);
    void Wake(const Bounds& bounds, LayerMask layers);
    void AddCollisions(std::vector<Contact>& contacts) const;

private:
    friend class SolverBody;
    friend class SolverJoint;
    struct World;

    std::unique_ptr<World> _world;
    std::vector<SolverBody*> _loose;
};

// One rigid shape, in the solver for as long as this lives.
class SolverBody {
public:
    struct Part {
        Volume volume;  // in world space
        Occupant* occupant = nullptr;
    };
    struct Recipe {
        std::span<const Part> parts;  // at least one
        Body* body = nullptr;         // gives the mass and shares the velocity; without one it is immovable
        int layer = 0;
        LayerMask touching;
        float friction = 0;
        bool isLimb = false;
    };

    SolverBody(Solver& solver, const Recipe& recipe);
    ~SolverBody();
    SolverBody(const SolverBody&) = delete;
    SolverBody& operator=(const SolverBody&) = delete;

    // Of its centre of mass. A body of one part has that part's pose.
    Placement pose() const;
    Placement previousPose() const { return _previousPose; }
    void Teleport(const Placement& pose);
    void setUseGravity(bool useGravity);
    // How fast an immovable body seems to move to what it touches.
    void setSurfaceVelocity(Vec3 velocity);

    bool isAwake() const;
    bool movedInLastStep() const { return _moved; }
    // All that it might touch in the next step.
    Bounds Reach(float seconds) const;
    LayerMask touching() const { return _touching; }
    float innerRadius() const { return _innerRadius; }
    // Takes back the part of the last step that went through a surface.
    void StopAt(const Impact& impact);

private:
    friend class Solver;
    friend class SolverJoint;

    void LoadVelocity();
    void StoreVelocity();
    Occupant* OccupantOf(int part) const;

    Solver& _solver;
    Body* _body;
    int _layer;
    LayerMask _touching;
    float _innerRadius = 0;
    float _outerRadius = 0;
    bool _useGravity = true;
    bool _moved = false;
    Placement _previousPose;
    std::vector<Occupant*> _occupants;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;  // the whole comes last
    std::unique_ptr<btRigidBody> _rigid;
};

// A ball joint between two bodies, which must outlive it. The child's Y may swing up to `swing` degrees away
// from `rest`, a direction that is given in world space and turns with the parent.
class SolverJoint {
public:
    SolverJoint(SolverBody& parent, SolverBody& child, Vec3 pivot, Vec3 rest, float swing);
    ~SolverJoint();
    SolverJoint(const SolverJoint&) = delete;
    SolverJoint& operator=(const SolverJoint&) = delete;

private:
    Solver& _solver;
    std::unique_ptr<btTypedConstraint> _constraint;
};

}  // namespace engine
