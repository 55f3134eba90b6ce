#pragma once

#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"

namespace rollcall {

class GCLevelsCollection;
class LevelManager;
class VehicleDummy;
class VehicleDummyController;
class VehiclesSaveData;

// How full the level group's gift box is: one step for each level won, and one for each video watched for it.
class GiftDummyController : public GCController, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override;
    void Initialize() override;

    // Null in a group without a gift, and after the first pass through the levels.
    VehicleDummy* giftDummy() const { return _giftDummy; }
    float openStep() const { return _openStep; }
    // Before and after the latest step; 1 is full, and a newPercent of -1 a box that has not started to fill.
    float oldPercent() const { return _oldPercent; }
    float newPercent() const { return _newPercent; }
    // The level whose win fills the box if no further video is watched, or -1.
    int opensAtGlobalLevelIndex() const { return _opensAtGlobalLevelIndex; }
    int opensAtGroupLevelIndex() const { return _opensAtGroupLevelIndex; }

    // There is a box for the win screen to show.
    bool IsGiftAvailable() const;
    // The step that a video earns.
    void IncLoadingPercent();

    bool IsDummyGift(const VehicleDummy* dummy) const;
    bool CanBeGiftOpened(const VehicleDummy* dummy) const;
    bool IsGiftOpened(const VehicleDummy* dummy) const;
    void SetGiftOpened(const VehicleDummy* dummy);
    bool IsCurrGiftCanBeOpened() const { return CanBeGiftOpened(_giftDummy); }
    bool IsCurrGiftOpened() const { return IsGiftOpened(_giftDummy); }
    void SetCurrGiftOpened() { SetGiftOpened(_giftDummy); }

    VehicleDummyController* dummyController = nullptr;
    LevelManager* levelManager = nullptr;
    GCLevelsCollection* levelsCollection = nullptr;
    VehiclesSaveData* vehiclesSaveData = nullptr;

private:
    void OnWin();
    float Stepped(float percent) const;

    VehicleDummy* _giftDummy = nullptr;
    float _openStep = 0;
    float _oldPercent = -1;
    float _newPercent = 1;
    int _opensAtGlobalLevelIndex = -1;
    int _opensAtGroupLevelIndex = -1;
};

}  // namespace rollcall
