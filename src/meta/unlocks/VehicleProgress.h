#pragma once

#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/streams/Routine.h"
#include "framework/base/CoreView.h"

namespace rollcall {

class BonusLevelsModel;
class GCLevelFacade;
class PlayerCaptureController;
class VehicleDummyController;

// The run's bar of seats: a mark for each character, and a larger one where a new vehicle begins.
// The marks' parent lays them out, and shares its origin with the pointer's.
class VehicleProgress : public CoreView {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;

    void Validate(bool animate);

    GCLevelFacade* levelFacade = nullptr;
    PlayerCaptureController* captureController = nullptr;
    VehicleDummyController* dummyController = nullptr;
    BonusLevelsModel* bonusLevelsModel = nullptr;

private:
    void OnStart() override;
    void AddPoint(const engine::RectTransform& mark);
    engine::Routine FollowTheFirstSeating();

    engine::RectTransform* _step = nullptr;
    engine::RectTransform* _milestone = nullptr;
    engine::RectTransform* _pointer = nullptr;
    engine::RectTransform* _progress = nullptr;
    engine::Text* _txtVehicleId = nullptr;

    std::vector<engine::RectTransform*> _points;
};

}  // namespace rollcall
