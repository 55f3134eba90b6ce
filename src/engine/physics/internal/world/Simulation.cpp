/*
 * Runs the physics step and ties it to the engine's loop: BeginStep restores the transforms of
 * lively bodies, Step simulates, and Show places them between steps. Step frees what is gone,
 * syncs the colliders and picks the lively movers; bodies that cannot turn then slide, loose ones
 * go through the solver, and contacts are updated and reported. For a loose body, solved and
 * offset link its transform to the solver's body. Remove only marks a record as gone, so pointers
 * to it hold until the next Step.
 */
#include "engine/physics/internal/world/Simulation.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

Placement WorldPose(const Transform& transform) {
    return {transform.position(), transform.rotation()};
}

// Whether the game has moved a loose body since the solver placed it. A transform under a parent gives the pose back
// only to its last bits, the rotation a little off unit length, and taking that for a move would wake the body at
// every step: it would never fall asleep.
bool MovedSince(const Placement& pose, const Placement& solved) {
    constexpr float Rounding = 1e-6f;  // of the distance from the origin
    // At 1000 units from the origin this allows about 0.001 on each axis.
    const float slack = Rounding * (1 + glm::length(solved.position));
    if (glm::any(glm::greaterThan(glm::abs(pose.position - solved.position), Vec3(slack)))) return true;
    // In double, since a float cannot tell 1 - 1e-10 from 1. The dot product is the cosine of half
    // the turn, so the limit is about 0.0016 degrees.
    const double turn =
        glm::dot(glm::normalize(glm::dquat(pose.rotation)), glm::normalize(glm::dquat(solved.rotation)));
    return std::abs(turn) < 1 - 1e-10;
}

}  // namespace

Simulation::Simulation() {
    Engine& engine = Engine::Current();
    engine.On(Step::BodiesBack, [this] { BeginStep(); });
    engine.On(Step::Simulation, [this] { Step(); });
    engine.On(Step::BodiesShown, [this] { Show(); });
    engine.OnSceneEnd([this](Scene&) { _contacts.ForgetDestroyedListeners(); });
}

void Simulation::Remove(Occupant& occupant) {
    _colliders.Remove(occupant);
    _anyGone = true;
}

void Simulation::Add(Rigidbody& body) {
    body._mover = _movers.emplace_back(std::make_unique<Mover>(body)).get();
    _colliders.Attach(*body._mover);
}

void Simulation::Remove(Mover& mover) {
    _colliders.Detach(mover);
    // The solver's body goes at once; the record stays, because _lively may still point to it.
    mover.solverBody.reset();
    mover.body._mover = nullptr;
    mover.gone = _anyGone = true;
}

void Simulation::BeginStep() {
    for (Mover* mover : _lively) {
        if (!mover->gone) mover->smoothing.Restore(mover->body.transform());
    }
}

void Simulation::Step() {
    const float seconds = Time::deltaTime();
    // Emptied before the erase below frees movers that it may point to.
    _lively.clear();
    if (std::exchange(_anyGone, false)) {
        // The contacts go first: their purge reads the gone flags of records that the next line
        // frees.
        _contacts.Purge();
        _colliders.Purge();
        std::erase_if(_movers, [](const auto& mover) { return mover->gone; });
    }
    // Comes before FindLively, which reads the reshaped flags that this may set.
    _colliders.Sync();
    FindLively();

    _collisions.clear();
    for (Mover* mover : _lively) {
        if (mover->isLoose()) {
            PrepareLoose(*mover);
        } else if (!mover->body.isKinematic()) {
            Drive(*mover, seconds);
        }
    }
    Tumble(seconds);
    // Joins the solver's contacts to those found by sliding, because UpdateCollisions needs the
    // whole step at once: a pair left out would be reported as an Exit.
    _solver.AddCollisions(_collisions);
    _contacts.UpdateCollisions(_collisions);
    _contacts.UpdateOverlaps(_colliders);

    for (Mover* mover : _lively) {
        mover->motion = Vec3(0);
        mover->smoothing.End(mover->body.transform());
    }
    // Last, so that what listeners add or remove cannot upset the loops above.
    _contacts.Report();
}

void Simulation::Show() {
    for (Mover* mover : _lively) {
        if (mover->gone || !mover->body.interpolate()) continue;
        mover->smoothing.Show(mover->body.transform(), Time::stepFraction());
    }
    _onShow.Emit();
}

void Simulation::FindLively() {
    for (const auto& mover : _movers) {
        const Transform& transform = mover->body.transform();
        const bool wasLively = mover->isLively;
        const bool isDynamic = !mover->body.isKinematic();
        const bool moved = std::exchange(mover->stamp, transform.stamp()) != transform.stamp();
        // A body that has become kinematic or had its rotation frozen leaves the solver here.
        if (!mover->isLoose()) mover->solverBody.reset();
        // A loose body asleep where the solver left it has nothing to do until something wakes it.
        const bool asleep = mover->solverBody && !mover->solverBody->isAwake() && !mover->reshaped;
        // A kinematic body is lively only when its transform has changed, a sliding one at every
        // step, and a loose one until it falls asleep.
        mover->isLively = moved || (isDynamic && !asleep);
        if (!mover->isLively) continue;

        // What a fixed tick did to a dynamic body was a teleport; to a kinematic one, its way of moving.
        if (isDynamic || !wasLively) mover->smoothing.Begin(transform);
        _lively.push_back(mover.get());
    }
}

void Simulation::Drive(Mover& mover, float seconds) {
    Rigidbody& body = mover.body;
    if (body.useGravity()) body.AddForce(Physics::Gravity * seconds, ForceMode::VelocityChange);
    const Vec3 motion = _slide.Move(mover, seconds, _collisions);
    if (motion == Vec3(0)) return;
    body.MovePosition(body.position() + motion);
    _colliders.Sync(mover);
}

void Simulation::PrepareLoose(Mover& mover) {
    const Placement pose = WorldPose(mover.body.transform());
    if (!mover.solverBody || mover.reshaped) {
        BuildSolverBody(mover);
    } else if (MovedSince(pose, mover.solved)) {
        // The transform is the solver's pose times offset, so the inverse of offset leads back to
        // the solver's pose.
        mover.solverBody->Teleport(pose * mover.offset.Inverse());
    }
    // Without this, the same move by the game would be taken for a new one next time.
    mover.solved = pose;
    mover.solverBody->setUseGravity(mover.body.useGravity());
}

void Simulation::BuildSolverBody(Mover& mover) {
    const Placement pose = WorldPose(mover.body.transform());
    SolverBody::Recipe recipe{.body = &mover.body};
    std::vector<SolverBody::Part> parts;
    for (Occupant* occupant : mover.colliders) {
        if (occupant->isTrigger) continue;
        occupant->standIn.reset();
        // Update compares against this to tell whether the collider has since shifted on its body.
        occupant->inBody = occupant->volume.Within(pose);
        // Layer and friction come from the first solid collider; later ones add only their shape.
        if (parts.empty()) {
            recipe.layer = occupant->layer;
            recipe.touching = occupant->touching;
            recipe.friction = occupant->collider.friction();
        }
        parts.push_back({occupant->volume, occupant});
    }
    // With nothing solid it still falls, through everything.
    if (parts.empty()) parts.push_back({Volume::Sphere(pose.position, 0)});
    recipe.parts = parts;

    // Assigning alone would build the new body while the old one was still in the solver.
    mover.solverBody.reset();
    mover.solverBody = std::make_unique<SolverBody>(_solver, recipe);
    mover.offset = mover.solverBody->pose().Inverse() * pose;
    mover.reshaped = false;
}

void Simulation::Tumble(float seconds) {
    if (!_solver.Prepare()) return;
    for (const SolverBody* body : _solver.loose()) {
        if (body->isAwake()) PlaceStandIns(*body, seconds);
    }
    _solver.Step(seconds);
    for (SolverBody* body : _solver.loose()) {
        // Has to come before FollowSolver, which copies the corrected pose to the transform.
        if (body->movedInLastStep()) StopAtThinWalls(*body);
    }
    for (Mover* mover : _lively) {
        if (mover->solverBody && mover->solverBody->movedInLastStep()) FollowSolver(*mover);
    }
}

void Simulation::PlaceStandIns(const SolverBody& body, float seconds) {
    _colliders.Near(body.Reach(seconds), body.touching(), _near);
    for (Occupant* other : _near) {
        if (!other->isObstacle()) continue;
        // Made when first needed and then kept; ColliderSet moves or drops it as the collider
        // changes.
        if (!other->standIn) {
            const SolverBody::Part part{other->volume, other};
            other->standIn =
                std::make_unique<SolverBody>(_solver, SolverBody::Recipe{.parts = {&part, 1},
                                                                         .layer = other->layer,
                                                                         .touching = other->touching,
                                                                         .friction = other->collider.friction()});
        }
        // Set anew each time, as the motion differs from step to step: 0.1 in a step of 0.02
        // seconds makes a speed of 5.
        other->standIn->setSurfaceVelocity(other->motion() / seconds);
    }
}

// The solver looks only at where a step ends, so the heart of a fast body is swept along the way.
void Simulation::StopAtThinWalls(SolverBody& body) {
    constexpr float Clearance = 0.005f;
    const Volume heart = Volume::Sphere(body.previousPose().position, body.innerRadius() / 2);
    const Vec3 motion = body.pose().position - heart.center;
    // Shorter motions are left to the solver. With an inner radius of 0.4 the heart has 0.2, and
    // is swept only if it moves further than that.
    if (glm::length(motion) <= heart.radius) return;

    std::optional<Impact> first;
    _colliders.Near(Swept(heart.bounds(), motion), body.touching(), _near);
    for (const Occupant* other : _near) {
        // Passes over obstacles that the heart was already inside at the start; only what it meets
        // on the way can stop it.
        if (!other->isObstacle() || GapBetween(heart, other->volume).width < 0) continue;
        const std::optional<Impact> impact = Sweep(heart, motion, other->volume, Clearance);
        // Near sorts by age and not by distance, so the earliest impact has to be sought among
        // them all.
        if (impact && (!first || impact->fraction < first->fraction)) first = impact;
    }
    if (first) body.StopAt(*first);
}

void Simulation::FollowSolver(Mover& mover) {
    const Placement pose = mover.solverBody->pose() * mover.offset;
    Transform& transform = mover.body.transform();
    mover.body.MovePosition(pose.position);
    // Multiplying rotations lets rounding creep into their length.
    transform.setRotation(glm::normalize(pose.rotation));
    // Read back rather than taken from pose, because a transform under a parent returns slightly
    // different numbers, and MovedSince will compare with what it returns.
    mover.solved = WorldPose(transform);
    _colliders.Sync(mover);
}

}  // namespace engine
