/*
 * Holds what vehicles share: reading and checking their authored fields, turning sensor contacts
 * into signals, finding seats and easing the body's angles. Construct subscribes to both sensors
 * and passes what they meet to the given hub, bricks and barriers from the ram sensor and traps
 * from the bounds sensor. Seat lookups ask the seats for their present occupants, so no list of
 * free seats has to be kept in step.
 */
#include "gameplay/vehicles/VehicleDummy.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Barrier.h"
#include "gameplay/barriers/Hazards.h"
#include "gameplay/barriers/Wall.h"
#include "gameplay/characters/Character.h"
#include "gameplay/vehicles/VehicleDummySpot.h"
#include "signals/SignalHub.h"

namespace rollcall {
namespace {

constexpr float TiltPerDelta = -240;
constexpr float YawPerDelta = 180;
// The limit for tilt is reached at a steering delta of 0.1875 (45 / 240) and for yaw at 0.25 (45 /
// 180).
constexpr float SteepestAngle = 45;
constexpr float LeanRate = 5;

void Lean(engine::Transform& t, int axis, float deltaTime, float degrees) {
    engine::Vec3 angles = t.localEulerAngles();
    // The step covers a share of the remaining angle: 0.02 s times 5 is a tenth, so from 0 towards
    // 45 the first step reaches 4.5 degrees and later ones add less.
    angles[axis] = engine::Math::LerpAngle(angles[axis], engine::Math::Clamp(degrees, -SteepestAngle, SteepestAngle),
                                           deltaTime * LeanRate);
    t.setLocalEulerAngles(angles);
}

}  // namespace

void VehicleDummy::Describe(engine::Fields& f) {
    f.required("_ramSensor", _ramSensor).required("_boundsSensor", _boundsSensor).required("_spots", _spots);
    f("_startPoints", _startPoints)("_required", _required)("_addCameraDistance", _addCameraDistance);
    f("_addVelocity1", _addVelocity1)("_addVelocity2", _addVelocity2)("_controlAxis", _controlAxis);
    f("_exposedToGravity", _exposedToGravity)("_centeringOnX", _centeringOnX);
    f("_slideControlX", _slideControlX)("_slideControlY", _slideControlY)("_soundEventParam", _soundEventParam);
}

void VehicleDummy::Verify() {
    if (_spots.empty()) throw engine::ContentError("a vehicle needs a seat");
    // Contacts are subscribed to by object, so on a shared object the ram and bounds contacts
    // could not be told apart.
    if (&_ramSensor->object() == &_boundsSensor->object())
        throw engine::ContentError("each sensor needs an object of its own");
}

// The handlers keep the bare hub pointer, so the hub has to outlive the subscriptions.
void VehicleDummy::Construct(SignalHub* hub) {
    using Signals = GCSgnl::VehicleDummySignals;
    engine::Contacts::TriggerEnter(_ramSensor->object()).Subscribe([hub](engine::Collider* other) {
        // A brick counts only while its body is kinematic; one already left to physics sends no
        // signal.
        if (auto* brick = other->GetComponent<Brick>(); brick && brick->rigidbody()->isKinematic()) {
            hub->Get<Signals::TouchBrick>().Dispatch(brick);
        }
        // Barriers are met through trigger colliders only, and the barrier itself decides which of
        // those count as a touch.
        auto* barrier = other->isTrigger() ? other->GetComponentInParent<Barrier>() : nullptr;
        if (barrier && !barrier->broken && barrier->IsTouchedThrough(other))
            hub->Get<Signals::TouchBarrier>().Dispatch(barrier);
    });
    engine::Contacts::TriggerEnter(_boundsSensor->object()).Subscribe([hub](engine::Collider* other) {
        if (auto* trap = other->GetComponentInParent<Trap>(); trap && !trap->used)
            hub->Get<Signals::TouchTrap>().Dispatch(trap);
    });
}

VehicleDummySpot* VehicleDummy::FirstFreeSpot() const {
    // A free seat reports a null character, so searching for null yields the first free one in
    // authored order.
    return SpotOf(nullptr);
}

VehicleDummySpot* VehicleDummy::SpotOf(const Character* character) const {
    const auto found = std::ranges::find(_spots, character, &VehicleDummySpot::character);
    return found == _spots.end() ? nullptr : *found;
}

void VehicleDummy::TiltX(engine::Transform& t, float deltaTime, float delta) {
    Lean(t, 0, deltaTime, delta * TiltPerDelta);
}

void VehicleDummy::TurnY(engine::Transform& t, float deltaTime, float delta) {
    Lean(t, 1, deltaTime, delta * YawPerDelta);
}

void VehicleDummy::TiltZ(engine::Transform& t, float deltaTime, float delta) {
    Lean(t, 2, deltaTime, delta * TiltPerDelta);
}

}  // namespace rollcall
