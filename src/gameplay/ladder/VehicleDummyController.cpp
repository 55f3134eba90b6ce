/*
 * Builds the ladder of vehicles for a level and answers which of them are selected, bought or
 * opened. Construct settles the highest rung and, in the first loop, the vehicles tied to the
 * level's group; Initialize then builds the ladder from that, so the order matters.
 * ValidateDummies picks one vehicle per rung, links neighbours through prev and next and chooses
 * the starting one. Selection and purchases live in vehiclesSaveData, while opening is worked out
 * from the loop and the level index.
 */
#include "gameplay/ladder/VehicleDummyController.h"

#include <algorithm>

#include "engine/assets/AssetRef.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "framework/levels/BonusLevelsModel.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"
#include "gameplay/GCController.h"
#include "gameplay/ladder/VehicleMode.h"
#include "gameplay/ladder/VehiclesSaveData.h"
#include "gameplay/levels/GCLevelsCollection.h"
#include "gameplay/levels/LevelsGroup.h"
#include "gameplay/settings/GameSettings.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {

void VehicleDummyController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(levelManager, levelsCollection, vehiclesSaveData).optional(bonusLevelsModel);
}

void VehicleDummyController::Construct() {
    // FindHighestRung comes first because it must run in every loop; the level group is read in
    // the first loop alone.
    if (FindHighestRung() && levelManager->loop() == 1) ReadLevelGroup();
}

bool VehicleDummyController::FindHighestRung() {
    const auto& modes = VehicleSettings::def()->modes;
    if (const auto* highest = level()->GetComponent<LevelMaxVehicleMode>()) {
        _maxVehicleMode = highest->mode();
    } else {
        engine::Log::Error("Max Vehicle Mode didn't set in level {}.", level()->name());
    }
    if (modes.empty()) {
        engine::Log::Error("Vehicle modes is empty");
        return false;
    }
    engine::Log::Info("LevelMaxVehicle mode: {}", _maxVehicleMode ? _maxVehicleMode->name() : "");
    // A level that names no mode gets the whole ladder, up to its last rung.
    if (!_maxVehicleMode) _maxVehicleMode = modes.back();

    // Matched by name, not by pointer. The count includes the match itself: a mode at index 2
    // makes 3 rungs available.
    const auto found = std::ranges::find(modes, _maxVehicleMode->name(), &VehicleMode::name);
    if (found != modes.end()) {
        _availableVehiclesCount = static_cast<int>(found - modes.begin()) + 1;
        return true;
    }
    engine::Log::Error("Available vehicles is low-equal zero.");
    for (const VehicleMode* mode : modes) {
        engine::Log::Info("Mode {}. Equal to maxVehicle mode: {}", mode->name(),
                          mode == _maxVehicleMode ? "True" : "False");
    }
    return false;
}

void VehicleDummyController::ReadLevelGroup() {
    const LevelsGroup* group = levelsCollection->GetGroupByLevelIndex(levelManager->actualLevelIndex());
    if (!group) return;
    _dummyToOpen = group->dummyToOpen();
    // Each range of levels is looked up just when its vehicle is set, so check the vehicle before
    // relying on the range.
    if (_dummyToOpen) _dummyToOpenLevels = levelsCollection->GetLevelIndexesForGroup(*group);
    _giftDummy = group->giftDummy();
    if (_giftDummy) _giftLevels = levelsCollection->GetLevelIndexesForGiftDummy(_giftDummy);
}

void VehicleDummyController::Initialize() {
    ValidateDummies();
}

// A rung without a main vehicle adds nothing, so a position on the ladder and a position among the rungs can differ.
void VehicleDummyController::ValidateDummies() {
    // Rebuilt from scratch, so the method can run again after a selection has changed.
    _dummies.clear();
    _availableDummiesCount = 0;
    int rung = 0;
    for (const VehicleMode* mode : VehicleSettings::def()->modes) {
        if (VehicleDummy* selected = GetSelectedDummyForMode(mode)) _dummies.push_back(selected);
        // Counts the vehicles gathered up to the highest rung. If the second of three rungs has no
        // main vehicle and all three are available, the result is 2, not 3.
        if (++rung == _availableVehiclesCount) _availableDummiesCount = static_cast<int>(_dummies.size());
    }
    // Must come before the ladder is read below, as front() and the indexing need at least one
    // vehicle.
    if (_dummies.empty()) throw engine::FatalError("There is no vehicle to drive.");
    for (size_t i = 0; i < _dummies.size(); ++i) {
        _dummies[i]->prev = i > 0 ? _dummies[i - 1] : nullptr;
        _dummies[i]->next = i + 1 < _dummies.size() ? _dummies[i + 1] : nullptr;
    }
    // Without a bonus model the run starts at the top; with one, it does so just on a bonus level
    // and otherwise starts on the first vehicle.
    const bool startsAtTop = !bonusLevelsModel || bonusLevelsModel->isCurrLevelBonus;
    _startDummy = startsAtTop ? GetSelectedDummyForMode(_maxVehicleMode) : _dummies.front();
    // A highest rung without a main vehicle starts the run on the highest below it.
    if (!_startDummy) _startDummy = _dummies[std::max(_availableDummiesCount, 1) - 1];
}

VehicleDummy* VehicleDummyController::GetSelectedDummyForMode(const VehicleMode* mode) const {
    // The main vehicle decides whether a rung counts at all: without one the result is null, even
    // if another of its vehicles is selected.
    if (!mode->main.dummy) return nullptr;
    // The first selected vehicle in the order of infos() wins, and with none selected the main one
    // stands in.
    for (const auto& info : mode->infos()) {
        if (IsSelected(info.dummy)) return info.dummy;
    }
    return mode->main.dummy;
}

std::string VehicleDummyController::GetSelectedDummyIdForMode(const VehicleMode* mode) const {
    const VehicleDummy* selected = GetSelectedDummyForMode(mode);
    return selected ? selected->id() : "";
}

const VehicleMode* VehicleDummyController::GetModeByDummy(const VehicleDummy* dummy) const {
    for (const VehicleMode* mode : VehicleSettings::def()->modes) {
        for (const auto& info : mode->infos()) {
            // Entries may lack a vehicle, hence the null test before Equals.
            if (info.dummy && info.dummy->Equals(dummy)) return mode;
        }
    }
    return nullptr;
}

bool VehicleDummyController::IsSelected(const VehicleDummy* dummy) const {
    return dummy && vehiclesSaveData->value().IsSelected(dummy->id());
}

void VehicleDummyController::SetSelectedDummy(const VehicleDummy* dummy) {
    const VehicleMode* mode = GetModeByDummy(dummy);
    // Passes the id in force until now along with the new one, so it has to be read before the
    // change. The ladder isn't rebuilt here: _dummies keeps the old vehicle until ValidateDummies
    // runs.
    if (mode) vehiclesSaveData->value().SetSelected(GetSelectedDummyIdForMode(mode), dummy->id());
}

bool VehicleDummyController::IsDummyBought(const VehicleDummy* dummy) const {
    return vehiclesSaveData->value().IsBought(dummy->id());
}

void VehicleDummyController::SetBoughtDummy(const VehicleDummy* dummy) {
    vehiclesSaveData->value().SetBought(dummy->id());
}

bool VehicleDummyController::IsDummyOpened(const VehicleDummy* dummy) const {
    if (levelManager->loop() > 1) return true;
    // Strictly less: if the range ends at level index 9, the vehicle counts as opened from index
    // 10 on. After the first loop everything is open.
    return levelsCollection->GetLevelIndexesForDummyToOpen(dummy).last < levelManager->actualLevelIndex();
}

bool VehicleDummyController::IsMainForDummyOpen(const VehicleDummy* dummy) const {
    if (levelManager->loop() > 1) return true;
    const VehicleMode* mode = GetModeByDummy(dummy);
    // Judges a vehicle by the main one of its rung; in the first loop, one that belongs to no rung
    // isn't open.
    return mode && IsDummyOpened(mode->main.dummy);
}

}  // namespace rollcall
