/*
 * Keeps the running player and the tower body of the finish fit for play: both reject content that
 * lacks a Rigidbody, and the player finds its vehicle, turns picked-up gems into currency and
 * tells whether it may finish.
 */
#include "gameplay/player/PlayerView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Object.h"
#include "engine/inject/Injector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/levels/LevelItem.h"
#include "gameplay/characters/Character.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/UpgradeModels.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {

void PlayerView::Verify() {
    if (!rigidbody()) throw engine::ContentError("the player needs a Rigidbody");
}

void PlayerView::Inject(engine::Injector& in) {
    LevelItem::Inject(in);
    in(softCurrencyController, denominationModel, captureController);
}

VehicleDummy* PlayerView::vehicleDummy() {
    // The test is for a living object, not just for null, so a vehicle that was destroyed is
    // searched for again at the next call. The search includes inactive children and may find
    // nothing, so callers can get null.
    if (!engine::IsAlive(_vehicleDummy))
        _vehicleDummy = GetComponentInChildren<VehicleDummy>(engine::Inactive::Include);
    return _vehicleDummy;
}

engine::Rigidbody* PlayerView::rigidbody() const {
    return GetComponent<engine::Rigidbody>();
}

void PlayerView::AddSoftCurrency() {
    // The level is read at each pickup, so an upgrade counts from the next gem on.
    softCurrencyController->Collect(denominationModel->level());
}

bool PlayerView::canFinish() const {
    return !captureController->characters.empty();
}

void PlayerFinishView::Describe(engine::Fields& f) {
    f.required("followee", followee);
}

void PlayerFinishView::Verify() {
    if (!rigidbody()) throw engine::ContentError("the tower needs a Rigidbody");
}

engine::Rigidbody* PlayerFinishView::rigidbody() const {
    return GetComponent<engine::Rigidbody>();
}

}  // namespace rollcall
