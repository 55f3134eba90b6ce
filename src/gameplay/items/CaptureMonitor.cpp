/*
 * Shows part of a group of characters and hides the rest, with gems in their places if so
 * configured. Construct collects the child characters and validates once, then captures and kills
 * validate again; ValidateInternal turns the subclass's amount into the number shown. _characters
 * and _gems are the shared state: captured characters leave the first and picked gems the second,
 * so later passes don't touch them.
 */
#include "gameplay/items/CaptureMonitor.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "framework/QJSgnl.h"
#include "framework/currency/SoftCurrency3D.h"
#include "framework/levels/LevelItem.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/characters/Character.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "signals/SignalHub.h"
#include "tools/math/NumberExtensions.h"

namespace rollcall {

void CaptureMonitor::Describe(engine::Fields& f) {
    f("_operationToResult", _operationToResult)("_operand", _operand);
    f("_putGemsInsteadOfInactive", _putGemsInsteadOfInactive);
    f("_stopCheckingWhenStartedCapture", _stopCheckingWhenStartedCapture);
}

void CaptureMonitor::Verify() {
    if (_operationToResult == MathOperation::Divide && _operand == 0) throw engine::ContentError("it divides by 0");
}

void CaptureMonitor::Inject(engine::Injector& in) {
    LevelItem::Inject(in);
    in(playerCaptureController, gemPool);
}

void CaptureMonitor::Construct() {
    _characters = GetComponentsInChildren<Character>();
    if (_characters.empty()) return engine::Log::Error("No characters to control");
    // Clearing _checking is what ends the capture and kill subscriptions; nothing sets it again
    // afterwards.
    const auto done = [this] { return !_checking || isDestroyed(); };
    hub->Get<GCSgnl::PlayerSignals::CaptureCharacter>().On(this, &CaptureMonitor::OnCapture).OffWhen(done, false);
    hub->Get<GCSgnl::PlayerSignals::KillCharacters>().On([this] { Validate(); }).OffWhen(done, false);
    hub->Get<QJSgnl::SoftCurrencySignals::Pick>().On([this](SoftCurrency3D* gem, ISoftCurrencyPicker*) {
        // It goes back to the pool, and may be someone else's by the next validation.
        std::erase(_gems, gem);
    });
    // Sets up the group before any capture or kill has been signalled.
    Validate();
}

void CaptureMonitor::OnCapture(Character* character) {
    const bool isOwn = std::erase(_characters, character) > 0;
    // With the stop flag set, the first capture from this group freezes what is shown, so the rest
    // don't vanish while the player drives through them. Captures from elsewhere keep the group
    // updating.
    _checking = !(isOwn && _stopCheckingWhenStartedCapture) && !_characters.empty();
    if (_checking) Validate();
}

void CaptureMonitor::ValidateInternal() {
    const std::optional<int> amount = TryGetAmount();
    if (!amount) return;
    const int shown = MathOperations::Do(_operationToResult, *amount, _operand);
    // Gems of the last pass go back first, or each validation would stack new ones on them.
    ClearGems();
    for (int i = 0; i < std::ssize(_characters); ++i) {
        // With 5 characters and 3 to show, indexes 0 to 2 are active, while 3 and 4 are hidden and
        // may get gems. A result of 0 or less hides the whole group.
        _characters[i]->object().SetActive(i < shown);
        if (i < shown || !_putGemsInsteadOfInactive) continue;
        _gems.push_back(gemPool->Spawn());
        _gems.back()->transform().setPosition(_characters[i]->transform().position());
    }
}

void CaptureMonitor::ClearGems() {
    for (SoftCurrency3D* gem : _gems) gemPool->Despawn(gem);
    _gems.clear();
}

void MaxToVehicleCaptureMonitor::Describe(engine::Fields& f) {
    CaptureMonitor::Describe(f);
    f.required("_maxToVehicle", _maxToVehicle);
}

std::optional<int> MaxToVehicleCaptureMonitor::TryGetAmount() const {
    // With 10 seats and 7 aboard, 3 are missing. A full vehicle gives no amount, so the group
    // stays as it was.
    const int missing = _maxToVehicle->seatCount() - playerCaptureController->count();
    return missing > 0 ? std::optional(missing) : std::nullopt;
}

}  // namespace rollcall
