/*
 * Works out how full the group's gift box is from the current level and the video steps kept in
 * the vehicles' save data, then moves it on with each win or video. Initialize has to run first:
 * it finds the gift, sets the step and subscribes to wins. The old and new percents are kept apart
 * so that the gift window can animate the latest step.
 */
#include "meta/gifts/GiftDummyController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/QJSgnl.h"
#include "framework/levels/LevelManager.h"
#include "gameplay/ladder/VehicleDummyController.h"
#include "gameplay/ladder/VehiclesSaveData.h"
#include "gameplay/levels/GCLevelsCollection.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {

namespace {

constexpr int BeforeTheWinWindow = 1000;

// Sevenths and twelfths do not add up to 1 in floats, and a box is offered only when it is exactly full.
float SnappedToFull(float percent) {
    return std::abs(percent - 1) < 1e-4f ? 1 : percent;
}

}  // namespace

void GiftDummyController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(dummyController, levelManager, levelsCollection, vehiclesSaveData);
}

void GiftDummyController::Initialize() {
    if (levelManager->loop() > 1) return;
    _giftDummy = dummyController->giftDummy();
    if (!_giftDummy) return;
    const int start = dummyController->giftDummyStartLevelIndex();
    const int end = dummyController->giftDummyEndLevelIndex();
    if (levelManager->levelNumber() < start) {
        _newPercent = -1;
        return;
    }

    const float progress = vehiclesSaveData->value().GetGiftRVEarnedProgress(_giftDummy->id());
    // Both ends count: levels 3 to 6 make 4 steps of 0.25. At level 4, with one video step saved,
    // the box starts at 1/4 + 0.25 = 0.5.
    const auto steps = static_cast<float>(end - start + 1);
    _openStep = 1 / steps;
    _oldPercent = _newPercent =
        SnappedToFull(static_cast<float>(levelManager->actualLevelIndex() - start) / steps + progress);
    // Each video step brings the opening one level closer: with an end of 6 and one step of 0.25
    // earned, it is level 5. Rounding absorbs the float error of the division.
    _opensAtGlobalLevelIndex = end - engine::Math::RoundToInt(progress / _openStep);
    _opensAtGroupLevelIndex = levelsCollection->GetLevelIndexInGroup(_opensAtGlobalLevelIndex);

    hub->Get<QJSgnl::LevelSignals::Win>().On(this, &GiftDummyController::OnWin).Priority(BeforeTheWinWindow);
}

void GiftDummyController::OnWin() {
    // Only the win that reaches 1 marks the vehicle as new. A box that was already full goes on
    // past 1, to 1.25 with quarter steps, and IsGiftAvailable then turns it down.
    const bool wasFull = _newPercent >= 1;
    _newPercent = Stepped(_newPercent);
    if (!wasFull && _newPercent >= 1) vehiclesSaveData->value().SetNewVehicle(_giftDummy->id());
}

float GiftDummyController::Stepped(float percent) const {
    return SnappedToFull(percent + _openStep);
}

bool GiftDummyController::IsGiftAvailable() const {
    return _giftDummy && _newPercent >= 0 && _newPercent <= 1 && !IsCurrGiftOpened();
}

// Needs a current gift. The step goes into the save record as well as the percent, because
// Initialize rebuilds the fill from that record; without it the video's share would be lost at the
// next level.
void GiftDummyController::IncLoadingPercent() {
    if (_newPercent >= 1) return engine::Log::Error("Gift is ready to be open. Call OpenViaRV");
    VehiclesRecord& record = vehiclesSaveData->value();
    record.SetGiftRVEarnedProgress(_giftDummy->id(), record.GetGiftRVEarnedProgress(_giftDummy->id()) + _openStep);
    _oldPercent = _newPercent;
    _newPercent = engine::Math::Clamp01(Stepped(_newPercent));
}

bool GiftDummyController::IsDummyGift(const VehicleDummy* dummy) const {
    return levelsCollection->GetLevelIndexesForGiftDummy(dummy).first != -1;
}

bool GiftDummyController::CanBeGiftOpened(const VehicleDummy* dummy) const {
    // The current gift goes by its fill, which videos can complete before its last level. For
    // another gift the levels alone decide.
    if (_giftDummy && _giftDummy->Equals(dummy)) return _newPercent >= 1;
    return levelManager->loop() > 1 ||
           levelsCollection->GetLevelIndexesForGiftDummy(dummy).last < levelManager->actualLevelIndex();
}

bool GiftDummyController::IsGiftOpened(const VehicleDummy* dummy) const {
    return dummy && vehiclesSaveData->value().IsGiftDummyOpened(dummy->id());
}

void GiftDummyController::SetGiftOpened(const VehicleDummy* dummy) {
    vehiclesSaveData->value().SetNewVehicle(dummy->id());
    vehiclesSaveData->value().SetGiftDummyOpened(dummy->id());
}

}  // namespace rollcall
