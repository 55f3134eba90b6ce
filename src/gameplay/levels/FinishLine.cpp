/*
 * Wires up the end of the track: a finisher entering the early collider dispatches Prepare, and
 * the level's Finish signal spawns confetti at the authored points.
 */
#include "gameplay/levels/FinishLine.h"

#include "engine/assets/Fields.h"
#include "engine/inject/Injector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/QJSgnl.h"
#include "framework/effects/VFXStack.h"
#include "framework/levels/LevelItem.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/GCStr.h"
#include "signals/SignalHub.h"

namespace rollcall {

void FinishLine::Describe(engine::Fields& f) {
    f.required("_prepareCollider", _prepareCollider)("_confettiPoints", _confettiPoints);
}

void FinishLine::Inject(engine::Injector& in) {
    LevelItem::Inject(in);
    in(vfxStack);
}

void FinishLine::Construct() {
    engine::Contacts::TriggerEnter(_prepareCollider->object()).Subscribe([this](engine::Collider* other) {
        // The finisher is looked for up the parents, so a collider on a child part counts too;
        // other colliders are ignored.
        if (other->GetComponentInParent<IFinisher>()) hub->Get<GCSgnl::EndGameSignals::Prepare>().Dispatch();
    });
    // Subscribed for one signal only, so a repeated Finish throws no second confetti.
    hub->Get<QJSgnl::LevelSignals::Finish>().Once([this] {
        for (const engine::Transform* point : _confettiPoints) vfxStack->Spawn(GCStr::ConfettiVFX, point->position());
    });
}

}  // namespace rollcall
