#pragma once

#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"

namespace rollcall {

class LevelManager;
class VehicleDummy;
class VehicleDummyController;

// How far winning this level brings the player towards the vehicle that its group unlocks.
class NewVehicleProgressController : public GCController, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override;
    void Initialize() override;

    // Null in a group that unlocks nothing, and after the first pass through the levels.
    VehicleDummy* dummyToOpen() const { return _dummyToOpen; }
    // The group's levels that lie behind, and all of them.
    int step() const { return _step; }
    int totalSteps() const { return _totalSteps; }
    // Before and after winning this level.
    float oldPercent() const { return _dummyToOpen ? ShareAt(_step) : -1; }
    float newPercent() const { return _dummyToOpen ? ShareAt(_step + 1) : 1; }

    VehicleDummyController* dummyController = nullptr;
    LevelManager* levelManager = nullptr;

private:
    float ShareAt(int step) const { return static_cast<float>(step) / static_cast<float>(_totalSteps); }

    VehicleDummy* _dummyToOpen = nullptr;
    int _step = -1;
    int _totalSteps = -1;
};

}  // namespace rollcall
