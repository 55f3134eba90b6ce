/*
 * Builds two barriers out of bricks. A plain wall hands its bricks' colliders to the base class,
 * so disabling the wall switches them off too. A ring wall clears what lies inside its ring, and
 * listens to a second trigger that ends its effect once the player gets there.
 */
#include "gameplay/barriers/Wall.h"

#include <array>
#include <span>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/GCStr.h"
#include "gameplay/barriers/Barrier.h"
#include "gameplay/player/PlayerView.h"

namespace rollcall {

void Wall::Describe(engine::Fields& f) {
    Barrier::Describe(f);
    f.required("_bricksContainer", _bricksContainer);
}

void Wall::Construct() {
    Barrier::Construct();
    // Replaces any colliders that Describe read.
    _colliders = _bricksContainer->GetComponentsInChildren<engine::Collider>();
}

void Brick::Verify() {
    if (!rigidbody()) throw engine::ContentError("a brick needs a Rigidbody");
}

Wall* Brick::wall() const {
    return GetComponentInParent<Wall>();
}

engine::Rigidbody* Brick::rigidbody() const {
    return GetComponent<engine::Rigidbody>();
}

void RingWall::Describe(engine::Fields& f) {
    Barrier::Describe(f);
    f.required("_bricksContainer", _bricksContainer)
        .required("_ring", _ring)
        .required("_ringOffSensor", _ringOffSensor);
}

void RingWall::Construct() {
    Barrier::Construct();
    _allBricks = _bricksContainer->GetComponentsInChildren<engine::BoxCollider>();
    if (!disabled) CutHole();
    engine::Contacts::TriggerEnter(_ringOffSensor->object()).Subscribe([this](engine::Collider* other) {
        // An inactive sensor means that the wall is already disabled or passed.
        if (!_sensor->object().activeSelf() || !other->GetComponentInParent<PlayerView>()) return;
        Brake();
        _sensor->object().SetActive(false);
    });
}

// Touching the ring or its switch-off trigger is not a hit; other triggers are.
bool RingWall::IsTouchedThrough(const engine::Collider* trigger) const {
    return trigger != _ring && trigger != _ringOffSensor;
}

void RingWall::CutHole() {
    for (engine::BoxCollider* brick : _allBricks) brick->object().SetActive(true);
    // Room for 200 overlaps, of which the first count entries are filled.
    std::array<engine::Collider*, 200> inHole{};
    const engine::LayerMask barriers = engine::LayerMask::Of(engine::Layers::FromName(GCStr::Barrier));
    const size_t count =
        engine::Physics::OverlapSphere(_ring->transform().position(), _ring->radius(), inHole, barriers);
    for (const engine::Collider* collider : std::span(inHole).first(count)) {
        // The sensor may overlap the ring too, and without it the wall could not be run into.
        if (collider != _sensor) collider->object().SetActive(false);
    }
}

}  // namespace rollcall
