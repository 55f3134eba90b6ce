/*
 * Keeps one live vehicle in step with the number of characters aboard. A capture goes to
 * SetCharacter, which fills a seat or, when there is none, climbs through SwitchToNext; losses go
 * to TryDowngrade. Both directions rebuild through Create, which copies a template and reseats
 * everyone from the capture controller's list. The vehicle itself is held by PlayerView, the rung
 * and the next template here.
 */
#include "gameplay/player/PlayerVehicleController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/characters/Character.h"
#include "gameplay/ladder/VehicleDummyController.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerVehicleSpotController.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "gameplay/vehicles/VehicleDummySpot.h"
#include "signals/SignalHub.h"

namespace rollcall {

using Signals = GCSgnl::PlayerSignals;

void PlayerVehicleController::Inject(engine::Injector& in) {
    GCControllerSwitchableByState::Inject(in);
    in(captureController, vehicleSpotController, dummyController);
}

void PlayerVehicleController::Construct() {
    RunOnlyInPlay();
    _playerView = levelFacade->playerView();
    hub->Get<Signals::CaptureCharacter>().On([this](Character* character) { SetCharacter(character, false); });
    hub->Get<Signals::KillCharacters>().On(this, &PlayerVehicleController::TryDowngrade);
    // The wreck is let go without being destroyed. Until Create runs again there is no live
    // vehicle, so methods that read its seats must not be called.
    hub->Get<Signals::AllCharactersKilled>().On([this] {
        _playerView->setVehicleDummy(nullptr);
        _nextDummy = nullptr;
        _currVehicleIndex = -1;
    });
}

void PlayerVehicleController::Initialize() {
    Create(*dummyController->startDummy(), false);
}

void PlayerVehicleController::Create(const VehicleDummy& vehicle, bool resetCharacters) {
    const VehicleDummy* old = _playerView->vehicleDummy();
    VehicleDummy* live = engine::Instantiate(vehicle, &_playerView->transform());
    live->transform().setLocalPosition({});
    live->transform().setLocalRotation({});
    live->Construct(hub);
    _playerView->setVehicleDummy(live);
    // Comes before reseating, because SetCharacter climbs to _nextDummy if the seats run out.
    FindRung(*live);
    if (resetCharacters) {
        // This also moves the characters out of the old vehicle's hierarchy before that is
        // destroyed.
        for (Character* character : captureController->characters) SetCharacter(character, false);
    }
    if (!old) return;
    // It is only destroyed when the frame ends, and until then its sensors must not meet things a second time.
    old->object().SetActive(false);
    old->transform().SetParent(nullptr);
    engine::Destroy(&old->object());
}

void PlayerVehicleController::FindRung(const VehicleDummy& vehicle) {
    const auto& ladder = dummyController->dummies();
    // The live vehicle is a copy, so Equals is needed to match it to its template.
    const auto rung = std::ranges::find_if(ladder, [&](const VehicleDummy* dummy) { return vehicle.Equals(dummy); });
    _currVehicleIndex = rung == ladder.end() ? -1 : static_cast<int>(rung - ladder.begin());
    const int next = _currVehicleIndex + 1;
    // With 3 rungs available, index 1 leads to ladder[2] and index 2 to null, even if the ladder
    // is longer.
    _nextDummy = next < dummyController->availableDummiesCount() ? ladder[next] : nullptr;
}

void PlayerVehicleController::SetCharacter(Character* character, bool isStart) {
    const VehicleDummy& vehicle = *_playerView->vehicleDummy();
    if (character->killed || vehicle.SpotOf(character)) return;
    if (VehicleDummySpot* spot = vehicle.FirstFreeSpot()) {
        vehicleSpotController->SetToSpot(spot, character, isStart);
    } else {
        // The rebuild seats this character too, as he is already in the list.
        SwitchToNext();
    }
}

void PlayerVehicleController::SwitchToNext() {
    if (!_nextDummy) return engine::Log::Info("There is not next vehicle!");
    if (captureController->count() < nextRequired())
        return engine::Log::Error("Not enough characters for next vehicle.");
    Create(*_nextDummy, true);
    hub->Get<Signals::NextVehicle>().Dispatch(_playerView->vehicleDummy());
}

// One call can drop several rungs. With requirements 1, 3 and 6, a vehicle of the top rung goes to
// the middle one with 4 aboard and to the lowest with 2.
void PlayerVehicleController::TryDowngrade() {
    const int aboard = captureController->count();
    if (aboard >= _playerView->vehicleDummy()->required()) return;
    const VehicleDummy* lower = dummyController->dummies().front();
    for (const VehicleDummy* rung : dummyController->dummies()) {
        if (rung->required() <= aboard) lower = rung;
    }
    Create(*lower, true);
    hub->Get<Signals::PrevVehicle>().Dispatch(_playerView->vehicleDummy());
}

// With seats 0, 2 and 3 taken, the one in 2 moves to 1 and the one in 3 to 2. The target is free
// each time, as it was either empty before or has just been emptied.
void PlayerVehicleController::TryReassemble() {
    const auto& spots = _playerView->vehicleDummy()->spots();
    size_t taken = 0;
    for (VehicleDummySpot* spot : spots) {
        if (!spot->isActive()) continue;
        VehicleDummySpot* foremost = spots[taken++];
        if (foremost == spot) continue;
        vehicleSpotController->SetToSpot(foremost, spot->character(), false);
        spot->Deactivate();
    }
}

void PlayerVehicleController::Disassemble() {
    hub->Get<Signals::Disassemble>().Dispatch();
}

int PlayerVehicleController::nextRequired() const {
    return _nextDummy ? _nextDummy->required() : -1;
}

int PlayerVehicleController::leftEmptySpotsInCurr() const {
    return static_cast<int>(
        std::ranges::count(_playerView->vehicleDummy()->spots(), false, &VehicleDummySpot::isActive));
}

}  // namespace rollcall
