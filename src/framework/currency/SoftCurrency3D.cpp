/*
 * Lets a gem be picked up by touch. While enabled, it listens for colliders entering its mesh's
 * trigger, credits the picker, shows an effect and announces the pick through the hub. Removing
 * the gem is left to the signal's listeners.
 */
#include "framework/currency/SoftCurrency3D.h"

#include "engine/assets/Fields.h"
#include "engine/inject/Injector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/QJSgnl.h"
#include "framework/QJStr.h"
#include "framework/effects/VFXStack.h"
#include "signals/SignalHub.h"

namespace rollcall {

void SoftCurrency3D::Describe(engine::Fields& f) {
    f("returnToPoolOnPickUp", returnToPoolOnPickUp);
}

void Gem::Describe(engine::Fields& f) {
    SoftCurrency3D::Describe(f);
    f.required("_mesh", _mesh);
}

void Gem::Inject(engine::Injector& in) {
    SoftCurrency3D::Inject(in);
    in(vfxStack);
}

engine::Rigidbody* Gem::rigidbody() const {
    return GetComponent<engine::Rigidbody>();
}

// Paired with OnDisable, so a gem that is switched off and on again has one subscription, not two.
void Gem::OnEnable() {
    _touches =
        engine::Contacts::TriggerEnter(_mesh->object()).Subscribe([this](engine::Collider* other) { OnTouch(other); });
}

void Gem::OnTouch(const engine::Collider* other) {
    // The collider may sit on a child of the picker.
    auto* picker = other->GetComponentInParent<ISoftCurrencyPicker>();
    if (!picker || picker == spawnedBy || !picker->canPickUpSoftCurrency()) return;
    picker->AddSoftCurrency();
    if (auto* effect = vfxStack->Spawn(QJStr::GemVFX, _mesh->position()))
        effect->SetStartSizeConstant(_mesh->localScale().x + 0.1f);
    // Comes last because a listener may deactivate the gem or return it to its pool, and the
    // effect needs the mesh's position and scale first.
    hub->Get<QJSgnl::SoftCurrencySignals::Pick>().Dispatch(this, picker);
}

}  // namespace rollcall
