#pragma once

#include "engine/physics/internal/world/ContactBook.h"
#include "engine/physics/internal/world/Slide.h"

namespace engine {

// The service behind all of physics. One step slides the driven bodies, lets the solver tumble the loose ones, finds
// the overlaps of whatever has moved, and only then calls the game.
class Simulation {
public:
    Simulation();

    void Add(Collider& collider) { _colliders.Add(collider); }
    void Remove(Occupant& occupant);
    void Add(Rigidbody& body);
    void Remove(Mover& mover);

    ColliderSet& colliders() { return _colliders; }
    ContactBook& contacts() { return _contacts; }
    Solver& solver() { return _solver; }
    // Once a frame, when the bodies have been put where they are drawn.
    Stream<> onShow(Scope scope) const { return _onShow.stream(std::move(scope)); }

private:
    void BeginStep();
    void Step();
    void Show();

    void FindLively();
    void Drive(Mover& mover, float seconds);
    void PrepareLoose(Mover& mover);
    void BuildSolverBody(Mover& mover);
    void Tumble(float seconds);
    void PlaceStandIns(const SolverBody& body, float seconds);
    void StopAtThinWalls(SolverBody& body);
    void FollowSolver(Mover& mover);

    Solver _solver;
    ColliderSet _colliders{_solver};
    ContactBook _contacts;
    Slide _slide{_colliders};
    std::vector<std::unique_ptr<Mover>> _movers;
    std::vector<Mover*> _lively;  // dynamic, or kinematic and moved lately
    StreamSource<> _onShow;
    bool _anyGone = false;

    std::vector<Contact> _collisions;
    std::vector<Occupant*> _near;
};

}  // namespace engine
