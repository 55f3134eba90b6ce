#pragma once

#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class Character;
class PlayerCaptureController;
class PlayerVehicleSpotController;
class PlayerView;
class VehicleDummy;
class VehicleDummyController;

// Owns the live vehicle: seats whoever comes aboard, and rebuilds it up and down the ladder.
class PlayerVehicleController : public GCControllerSwitchableByState, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Initialize() override;

    // Replaces the live vehicle by a copy of the template; `resetCharacters` moves everyone aboard into it.
    void Create(const VehicleDummy& vehicle, bool resetCharacters);
    // Gives a captured character the first free seat, or climbs if there is none. One who has a seat keeps it.
    void SetCharacter(Character* character, bool isStart);
    void SwitchToNext();
    void TryDowngrade();
    // Moves everyone forward into the free seats, keeping their order.
    void TryReassemble();
    void Disassemble();

    // The live vehicle's rung; -1 once everyone is lost.
    int currVehicleIndex() const { return _currVehicleIndex; }
    // Null on the level's highest rung.
    const VehicleDummy* nextDummy() const { return _nextDummy; }
    int nextRequired() const;
    int leftEmptySpotsInCurr() const;
    bool isHasSpace() const { return _nextDummy || leftEmptySpotsInCurr() > 0; }

    PlayerCaptureController* captureController = nullptr;
    PlayerVehicleSpotController* vehicleSpotController = nullptr;
    VehicleDummyController* dummyController = nullptr;
    int maxAmountForCurr = 0;

private:
    void FindRung(const VehicleDummy& vehicle);

    PlayerView* _playerView = nullptr;
    int _currVehicleIndex = 0;
    const VehicleDummy* _nextDummy = nullptr;
};

}  // namespace rollcall
