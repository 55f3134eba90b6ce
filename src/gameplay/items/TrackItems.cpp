/*
 * Holds small track items that act on their own: a slope that signals a boost when the player
 * touches its sensor, a board driven to and fro by the physics step, and items that just expose a
 * collider to content.
 */
#include "gameplay/items/TrackItems.h"

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/player/PlayerView.h"
#include "signals/SignalHub.h"
#include "tools/math/VectorExtensions.h"

namespace rollcall {

void Slope::Describe(engine::Fields& f) {
    f("acc", acc)("duration", duration).required("_sensor", _sensor);
}

void Slope::Construct() {
    engine::Contacts::TriggerEnter(_sensor->object()).Subscribe([this](engine::Collider* other) {
        if (_used || !other->GetComponentInParent<PlayerView>()) return;
        _used = true;
        hub->Get<GCSgnl::LevelItemSignals::Slope>().Dispatch(acc, duration);
    });
}

void Board::Describe(engine::Fields& f) {
    f("_xLower", _xLower)("_xUpper", _xUpper)("_speed", _speed);
}

void Board::OnStart() {
    // Starts the cycle from where the board was placed: between -2 and 2, an x of 1 gives 0.75, so
    // the first step doesn't jump.
    _time = engine::Math::InverseLerp(_xLower, _xUpper, transform().localPosition().x);
}

void Board::OnPhysicsStep() {
    _time += engine::Time::fixedDeltaTime() * _speed;
    const float x = engine::Math::Lerp(_xLower, _xUpper, _time);
    if (_time >= 1) {
        _time = engine::Math::Repeat(_time, 1);
        // Swapping the ends turns the board round. A time of 1.03 wraps to 0.03, now counted from
        // the end just reached, so the overshoot carries into the way back.
        std::swap(_xLower, _xUpper);
    }
    transform().setLocalPosition(VectorExtensions::SetX(transform().localPosition(), x));
}

void GemMagnet::Describe(engine::Fields& f) {
    f.required("sphereCollider", sphereCollider);
}

void Checkpoint::Describe(engine::Fields& f) {
    f("_boxCollider", _boxCollider);
}

}  // namespace rollcall
