/*
 * Recomputes a barrier's cost as the player's character count changes. Captures and kills both
 * call Validate; ValidateInternal then asks the subclass for an amount, puts it through the
 * configured operation and hands the result to the barrier on the same object.
 */
#include "gameplay/items/AutoSacrificeSetter.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "framework/levels/LevelItem.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Barrier.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "signals/SignalHub.h"
#include "tools/math/NumberExtensions.h"

namespace rollcall {

void AutoSacrificeSetter::Describe(engine::Fields& f) {
    f("_operationToResult", _operationToResult)("_operand", _operand);
}

void AutoSacrificeSetter::Verify() {
    if (!barrier()) throw engine::ContentError("it needs a barrier on the same object");
    // Zero is refused for division alone; the default, adding 0, passes the amount through
    // unchanged.
    if (_operationToResult == MathOperation::Divide && _operand == 0) throw engine::ContentError("it divides by 0");
}

void AutoSacrificeSetter::Inject(engine::Injector& in) {
    LevelItem::Inject(in);
    in(levelFacade, playerCaptureController);
}

void AutoSacrificeSetter::Construct() {
    const auto validate = [this] { Validate(); };
    const auto gone = [this] { return isDestroyed(); };
    // Both handlers hold this, so their subscriptions must end once the item is destroyed.
    hub->Get<GCSgnl::PlayerSignals::CaptureCharacter>().On(validate).OffWhen(gone, false);
    hub->Get<GCSgnl::PlayerSignals::KillCharacters>().On(validate).OffWhen(gone, false);
}

Barrier* AutoSacrificeSetter::barrier() const {
    return GetComponent<Barrier>();
}

void AutoSacrificeSetter::ValidateInternal() {
    if (const auto amount = TryGetSacrificeAmount())
        barrier()->SetSacrificeAmount(MathOperations::Do(_operationToResult, *amount, _operand));
}

void DropToVehicleSacrificeSetter::Describe(engine::Fields& f) {
    AutoSacrificeSetter::Describe(f);
    f.required("_dropToVehicle", _dropToVehicle);
}

std::optional<int> DropToVehicleSacrificeSetter::TryGetSacrificeAmount() const {
    // With 12 aboard and 8 seats the surplus is 4. With 8 or fewer aboard there is no amount, and
    // the barrier keeps its last cost instead of dropping to 0.
    const int surplus = playerCaptureController->count() - _dropToVehicle->seatCount();
    return surplus > 0 ? std::optional(surplus) : std::nullopt;
}

}  // namespace rollcall
