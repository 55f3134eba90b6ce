/*
 * Lets scene objects offer themselves to the missile launcher and defines what a hit does to them.
 * A target enlists on Construct and leaves on destruction, since the launcher keeps plain
 * pointers. When a flight ends, Explode hands over to the controller that also handles ramming: a
 * wall is broken and its bricks are thrown, a destructible is blown up with this target's blast
 * settings.
 */
#include "gameplay/missiles/MissileTarget.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/inject/Injector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/base/CoreBehaviour.h"
#include "gameplay/barriers/Destructible.h"
#include "gameplay/barriers/DestructibleCrashController.h"
#include "gameplay/barriers/Wall.h"
#include "gameplay/losses/PlayerRamController.h"
#include "gameplay/missiles/MissileLauncherController.h"
#include "tools/pools/AutoDestroy.h"

namespace rollcall {

void MissileTarget::Describe(engine::Fields& f) {
    // The aim is required because aim() dereferences it without a check.
    f.required("_aim", _aim)("_aimMinMaxX", _aimMinMaxX);
    f("explosionForce", _blast.force)("explosionRadius", _blast.radius)("upwardsModifier", _blast.upwardsModifier);
}

void MissileTarget::Inject(engine::Injector& in) {
    in(missileLauncherController);
}

void MissileTarget::Construct() {
    // A target that is switched off at this moment is not enlisted.
    if (isActiveAndEnabled()) missileLauncherController->AddTarget(this);
}

void MissileTarget::OnDestroy() {
    CoreBehaviour::OnDestroy();
    // The controller is still null if the object goes before injection. Removing a target that was
    // already fired at does nothing.
    if (missileLauncherController) missileLauncherController->RemoveTarget(this);
}

void WallMissileTarget::Describe(engine::Fields& f) {
    MissileTarget::Describe(f);
    f("_destroyDelayMinMax", _destroyDelayMinMax);
}

void WallMissileTarget::Verify() {
    // Explode uses the wall without a check, so a missing one has to be caught here.
    if (!wall()) throw engine::ContentError("it needs a Wall on the same object");
}

void WallMissileTarget::Inject(engine::Injector& in) {
    MissileTarget::Inject(in);
    in(playerRamController);
}

Wall* WallMissileTarget::wall() const {
    return GetComponent<Wall>();
}

void WallMissileTarget::Explode(engine::Vec3 explosionPosition) {
    // Breaks the wall through the ram controller, so its linked barriers are disabled too, but no
    // characters are charged.
    playerRamController->SetBarrierBroken(wall());
    for (engine::Rigidbody* brick : wall()->bricksContainer().GetComponentsInChildren<engine::Rigidbody>()) {
        brick->setUseGravity(true);
        // Must precede the push, as a kinematic brick would not react to it.
        brick->setKinematic(false);
        auto* removal = brick->object().AddComponent<AutoDestroy>();
        removal->scaleDown = true;
        removal->destroyDelayMinMax = _destroyDelayMinMax;
        _blast.Push(*brick, explosionPosition);
    }
}

void DestructibleMissileTarget::Verify() {
    if (!destructible()) throw engine::ContentError("it needs a Destructible on the same object");
}

void DestructibleMissileTarget::Inject(engine::Injector& in) {
    MissileTarget::Inject(in);
    in(destructibleCrashController);
}

Destructible* DestructibleMissileTarget::destructible() const {
    return GetComponent<Destructible>();
}

void DestructibleMissileTarget::Explode(engine::Vec3 explosionPosition) {
    // The destructible can be gone before the missile arrives, even while this target still
    // exists.
    if (isDestroyed() || destructible()->isDestroyed()) return;
    destructibleCrashController->Explode(destructible(), explosionPosition, _blast);
}

}  // namespace rollcall
