/*
 * Works out where the current level lies in the range of levels that leads to the next vehicle,
 * and on its last level arranges for a win to store that vehicle as new.
 */
#include "meta/unlocks/NewVehicleProgressController.h"

#include "framework/QJSgnl.h"
#include "framework/levels/LevelManager.h"
#include "gameplay/ladder/VehicleDummyController.h"
#include "gameplay/ladder/VehiclesSaveData.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {

void NewVehicleProgressController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(dummyController, levelManager);
}

void NewVehicleProgressController::Initialize() {
    // Leaving here keeps the vehicle null, and the percentages at their defaults of -1 and 1.
    if (levelManager->loop() > 1) return;
    _dummyToOpen = dummyController->dummyToOpen();
    // newPercent() is 1 without a vehicle, so going on would subscribe a handler that reads the id
    // of a null pointer.
    if (!_dummyToOpen) return;
    const int start = dummyController->dummyToOpenStartLevelIndex();
    _step = levelManager->actualLevelIndex() - start;
    // The end level is included. With start 4 and end 6 there are 3 steps; level 5 is step 1 and
    // goes from 1/3 to 2/3, and level 6 ends at 1.
    _totalSteps = dummyController->dummyToOpenEndLevelIndex() + 1 - start;

    if (newPercent() < 1) return;
    hub->Get<QJSgnl::LevelSignals::Win>().Once(
        [this] { dummyController->vehiclesSaveData->value().SetNewVehicle(_dummyToOpen->id()); });
}

}  // namespace rollcall
