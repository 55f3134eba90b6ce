#pragma once

#include <string>
#include <vector>

#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"
#include "gameplay/levels/GCLevelsCollection.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class BonusLevelsModel;
class LevelManager;
class VehicleDummy;
class VehicleMode;
class VehiclesSaveData;

// Builds the run's ladder from the player's choices, and answers what is selected, bought and open.
class VehicleDummyController : public GCController, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Initialize() override;

    // Templates, lowest rung first.
    const std::vector<VehicleDummy*>& dummies() const { return _dummies; }
    VehicleDummy* startDummy() const { return _startDummy; }
    const VehicleMode* maxVehicleMode() const { return _maxVehicleMode; }
    // Counts the rungs of the settings up to the level's highest, those without a main vehicle too.
    int availableVehiclesCount() const { return _availableVehiclesCount; }
    // The first this many of dummies() stand on those rungs: the climb stops at the last of them.
    int availableDummiesCount() const { return _availableDummiesCount; }

    // What this level's group unlocks and gives, over which levels; none after the first pass through the list.
    VehicleDummy* dummyToOpen() const { return _dummyToOpen; }
    int dummyToOpenStartLevelIndex() const { return _dummyToOpenLevels.first; }
    int dummyToOpenEndLevelIndex() const { return _dummyToOpenLevels.last; }
    VehicleDummy* giftDummy() const { return _giftDummy; }
    int giftDummyStartLevelIndex() const { return _giftLevels.first; }
    int giftDummyEndLevelIndex() const { return _giftLevels.last; }

    VehicleDummy* GetSelectedDummyForMode(const VehicleMode* mode) const;
    // Empty for a rung without a main vehicle.
    std::string GetSelectedDummyIdForMode(const VehicleMode* mode) const;
    const VehicleMode* GetModeByDummy(const VehicleDummy* dummy) const;
    bool IsSelected(const VehicleDummy* dummy) const;
    // Takes effect with the next level load.
    void SetSelectedDummy(const VehicleDummy* dummy);
    bool IsDummyBought(const VehicleDummy* dummy) const;
    void SetBoughtDummy(const VehicleDummy* dummy);
    bool IsDummyOpened(const VehicleDummy* dummy) const;
    bool IsMainForDummyOpen(const VehicleDummy* dummy) const;

    LevelManager* levelManager = nullptr;
    GCLevelsCollection* levelsCollection = nullptr;
    VehiclesSaveData* vehiclesSaveData = nullptr;
    BonusLevelsModel* bonusLevelsModel = nullptr;

private:
    bool FindHighestRung();
    void ReadLevelGroup();
    void ValidateDummies();

    std::vector<VehicleDummy*> _dummies;
    VehicleDummy* _startDummy = nullptr;
    const VehicleMode* _maxVehicleMode = nullptr;
    int _availableVehiclesCount = 0;
    int _availableDummiesCount = 0;
    VehicleDummy* _dummyToOpen = nullptr;
    LevelRange _dummyToOpenLevels{0, 0};
    VehicleDummy* _giftDummy = nullptr;
    LevelRange _giftLevels{0, 0};
};

}  // namespace rollcall
