/*
 * Runs Bullet for the engine and keeps the velocities of loose bodies in step with their Body.
 * Constructing a SolverBody or SolverJoint puts it into the Bullet world and destroying it takes
 * it out, so the Solver must outlive both. Prepare copies velocities in and notes the poses, Step
 * lets Bullet move the bodies and copies velocities back, and AddCollisions then reads the
 * contacts. Bodies without a Body are kinematic and change place only through Teleport.
 */
#include "engine/physics/internal/world/Solver.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/world/Occupant.h"

namespace engine {
namespace {

constexpr float Thinnest = 0.01f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
btTransform ToBullet(const Placement& pose) {
    const Quat q = pose.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(pose.position));
}
Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    const float radius = std::max(volume.radius, Thinnest);
    if (volume.extents == Vec3(0)) return std::make_unique<btSphereShape>(radius);
    if (volume.isRound()) return std::make_unique<btCapsuleShape>(radius, 2 * volume.extents.y);
    return std::make_unique<btBoxShape>(ToBullet(glm::max(volume.extents, Thinnest)));
}

// Weighs each part by an eighth of the box around it, round or not. Half extents of 1, 1, 1 at x =
// 0 and 2, 1, 1 at x = 3 weigh 1 and 2, which puts the centre at x = 2.
Vec3 CenterOf(std::span<const SolverBody::Part> parts) {
    Vec3 sum(0);
    float total = 0;
    for (const auto& [volume, occupant] : parts) {
        const Vec3 size = glm::max(volume.extents + volume.radius, Thinnest);
        const float bulk = size.x * size.y * size.z;
        sum += volume.center * bulk;
        total += bulk;
    }
    return sum / total;
}

struct LayerFilter : btOverlapFilterCallback {
    static bool IsImmovable(const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    }
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0 && !(IsImmovable(a) && IsImmovable(b));
    }
};

struct Dynamics : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    // Bullet would read a teleport as a velocity.
    void saveKinematicState(btScalar) override {}
};

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

}  // namespace

// The dynamics world holds pointers to the members above it, so it has to be built last and
// destroyed first.
struct Solver::World {
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    LayerFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    Dynamics dynamics{&dispatcher, &broadphase, &constraints, &configuration};
};

Solver::Solver() : _world(std::make_unique<World>()) {
    _world->dynamics.setGravity(ToBullet(Physics::Gravity));
    // Bullet now refreshes the boxes of active bodies only, which is why Teleport updates its own.
    _world->dynamics.setForceUpdateAllAabbs(false);
    _world->dynamics.getPairCache()->setOverlapFilterCallback(&_world->filter);
}

Solver::~Solver() = default;

bool Solver::Prepare() {
    for (SolverBody* body : _loose) {
        body->LoadVelocity();
        body->_previousPose = body->pose();
        body->_moved = false;
    }
    // Asked after the loop, because LoadVelocity may have woken a body.
    return std::ranges::any_of(_loose, &SolverBody::isAwake);
}

void Solver::Step(float seconds) {
    // With zero substeps Bullet advances by exactly `seconds` in one go, without its own fixed
    // clock.
    _world->dynamics.stepSimulation(seconds, 0);
    for (SolverBody* body : _loose) {
        body->StoreVelocity();
        body->_moved = body->pose() != body->_previousPose;
    }
}

void Solver::Wake(const Bounds& bounds, LayerMask layers) {
    for (SolverBody* body : _loose) {
        // Awake bodies are passed over, as activate() would restart their countdown to sleep.
        if (layers.Has(body->_layer) && !body->isAwake() && Overlap(bounds, body->Reach(0))) body->_rigid->activate();
    }
}

void Solver::AddCollisions(std::vector<Contact>& contacts) const {
    for (int i = 0; i < _world->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_world->dispatcher.getManifoldByIndexInternal(i);
        const auto& a = *static_cast<const SolverBody*>(manifold.getBody0()->getUserPointer());
        const auto& b = *static_cast<const SolverBody*>(manifold.getBody1()->getUserPointer());
        // Bodies whose boxes overlap without touching can have a manifold with no points.
        // Otherwise the first point speaks for the whole manifold.
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        const Contact contact{a.OccupantOf(point.m_index0), b.OccupantOf(point.m_index1),
                              FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)};
        if (contact.a && contact.b) contacts.push_back(contact);
    }
}

SolverBody::SolverBody(Solver& solver, const Recipe& recipe)
    : _solver(solver), _body(recipe.body), _layer(recipe.layer), _touching(recipe.touching) {
    const bool isCompound = recipe.parts.size() > 1;
    _previousPose = recipe.parts.front().volume.pose();
    // Several parts share the first one's rotation but turn about their common centre. Bullet
    // takes the origin of a compound for its centre of mass, hence the local poses below.
    if (isCompound) _previousPose.position = CenterOf(recipe.parts);

    _innerRadius = recipe.parts.front().volume.innerRadius();
    auto compound = isCompound ? std::make_unique<btCompoundShape>(false) : nullptr;
    for (const auto& [volume, occupant] : recipe.parts) {
        const Volume local = volume.Within(_previousPose);
        _occupants.push_back(occupant);
        _shapes.push_back(MakeShape(volume));
        if (compound) compound->addChildShape(ToBullet(local.pose()), _shapes.back().get());
        _innerRadius = std::min(_innerRadius, volume.innerRadius());
        // Reaches from the centre of mass past the farthest point of the part, so the sphere holds
        // however the body turns. A centre 1 away with an extent of 0.5 and a radius of 0.25 gives
        // 1.75.
        _outerRadius = std::max(_outerRadius, glm::length(local.center) + glm::length(local.extents) + local.radius);
    }
    if (compound) _shapes.push_back(std::move(compound));

    btRigidBody::btRigidBodyConstructionInfo info(_body ? _body->mass() : 0, nullptr, _shapes.back().get());
    info.m_startWorldTransform = ToBullet(_previousPose);
    info.m_friction = recipe.friction;
    info.m_linearDamping = recipe.isLimb ? 0.1f : 0;
    info.m_angularDamping = recipe.isLimb ? 0.9f : 0.2f;
    info.m_linearSleepingThreshold = 0.3f;
    info.m_angularSleepingThreshold = recipe.isLimb ? 2 : 0.5f;
    if (_body) info.m_collisionShape->calculateLocalInertia(info.m_mass, info.m_localInertia);
    // A thin limb turns so easily that its joints would keep it shivering.
    if (recipe.isLimb) info.m_localInertia = ToBullet(Vec3(info.m_mass * _outerRadius * _outerRadius));

    _rigid = std::make_unique<btRigidBody>(info);
    _rigid->setUserPointer(this);
    _rigid->setFlags(0);
    if (!_body) {
        // Zero mass made it static; this replaces that flag, so that setSurfaceVelocity counts in
        // contacts. Being asleep, it does not wake whatever touches it.
        _rigid->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        _rigid->forceActivationState(ISLAND_SLEEPING);
    }
    // Limbs start out inside one another, and inside their fellow passengers.
    if (recipe.isLimb) _touching.bits &= ~LayerMask::Of(_layer).bits;
    solver._world->dynamics.addRigidBody(_rigid.get(), static_cast<int>(LayerMask::Of(_layer).bits),
                                         static_cast<int>(_touching.bits));
    if (_body) solver._loose.push_back(this);
}

SolverBody::~SolverBody() {
    _solver._world->dynamics.removeRigidBody(_rigid.get());
    if (!_body) return;
    // Off the list first, so that Wake looks only at the others: what slept against this body may
    // have lost its support.
    std::erase(_solver._loose, this);
    _solver.Wake(Reach(0), _touching);
}

Placement SolverBody::pose() const {
    const btQuaternion q = _rigid->getOrientation();
    return {FromBullet(_rigid->getCenterOfMassPosition()), Quat(q.w(), q.x(), q.y(), q.z())};
}

// Velocity and _previousPose stay as they are. The activate() has no effect on a kinematic body.
void SolverBody::Teleport(const Placement& pose) {
    _rigid->setCenterOfMassTransform(ToBullet(pose));
    _rigid->activate();
    _solver._world->dynamics.updateSingleAabb(_rigid.get());
}

void SolverBody::setUseGravity(bool useGravity) {
    if (std::exchange(_useGravity, useGravity) == useGravity) return;
    _rigid->setGravity(ToBullet(useGravity ? Physics::Gravity : Vec3(0)));
    _rigid->activate();
}

// Holds until it is set again, since Dynamics derives no velocity from movement; the pose stays
// put.
void SolverBody::setSurfaceVelocity(Vec3 velocity) {
    _rigid->setLinearVelocity(ToBullet(velocity));
}

bool SolverBody::isAwake() const {
    return _rigid->isActive();
}

Bounds SolverBody::Reach(float seconds) const {
    constexpr float Margin = 0.1f;
    const Bounds now{FromBullet(_rigid->getCenterOfMassPosition()), Vec3(_outerRadius)};
    return Swept(now, FromBullet(_rigid->getLinearVelocity()) * seconds, Margin);
}

// Needs a Body. The rotation stays, and the position goes back along the step's straight path:
// from 0 to 4 with a fraction of 0.25 it ends at 1. With a normal of (0, 1, 0) a velocity of (3,
// -5, 0) becomes (3, 0, 0), which Bullet gets at the next LoadVelocity.
void SolverBody::StopAt(const Impact& impact) {
    Placement stopped = pose();
    stopped.position = Math::Lerp(_previousPose.position, stopped.position, impact.fraction);
    Teleport(stopped);
    _body->_velocity -= impact.normal * std::min(glm::dot(_body->_velocity, impact.normal), 0.0f);
}

// The exact comparison works because StoreVelocity copied these very values. Waking the body
// regardless would restart its countdown at each step, and it would never fall asleep.
void SolverBody::LoadVelocity() {
    if (_body->_velocity == FromBullet(_rigid->getLinearVelocity()) &&
        _body->_angularVelocity == FromBullet(_rigid->getAngularVelocity())) {
        return;
    }
    _rigid->setLinearVelocity(ToBullet(_body->_velocity));
    _rigid->setAngularVelocity(ToBullet(_body->_angularVelocity));
    _rigid->activate();
}

void SolverBody::StoreVelocity() {
    _body->_velocity = FromBullet(_rigid->getLinearVelocity());
    _body->_angularVelocity = FromBullet(_rigid->getAngularVelocity());
}

// Bullet gives -1 for a shape that is not in a compound; the cast makes that huge, so part 0 is
// taken.
Occupant* SolverBody::OccupantOf(int part) const {
    return _occupants[static_cast<size_t>(part) < _occupants.size() ? part : 0];
}

SolverJoint::SolverJoint(SolverBody& parent, SolverBody& child, Vec3 pivot, Vec3 rest, float swing)
    : _solver(parent._solver) {
    constexpr float Twist = 20;
    // Bullet's cone opens about the X of its frames.
    const Placement inChild{pivot, child.pose().rotation * Math::FromToRotation(Right, Up)};
    // Both frames coincide when the child's Y lies along `rest`, so swing is measured from there
    // and not from the pose at creation. Turning the shortest way adds no twist.
    const Placement inParent{pivot, Math::FromToRotation(inChild.rotation * Right, rest) * inChild.rotation};
    auto cone = std::make_unique<btConeTwistConstraint>(*parent._rigid, *child._rigid,
                                                        ToBullet(parent.pose().Inverse() * inParent),
                                                        ToBullet(child.pose().Inverse() * inChild));
    cone->setLimit(swing * Math::DegToRad, swing * Math::DegToRad, Twist * Math::DegToRad);
    _constraint = std::move(cone);
    _solver._world->dynamics.addConstraint(_constraint.get());
}

SolverJoint::~SolverJoint() {
    _solver._world->dynamics.removeConstraint(_constraint.get());
}

}  // namespace engine
