#pragma once

#include <optional>

#include "engine/inject/Phases.h"
#include "framework/base/Controllers.h"
#include "framework/progress/StepModel.h"

namespace rollcall {

class BonusLevelsModel;
class LevelManager;
class SeasonsProgressDisplay;
template <class TDisplay>
class StepProgressDisplayBuilder;

// Works out where the current level stands in its season.
class SeasonsController : public CoreController, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override;
    void Initialize() override;

    // Null if the level collection has no seasons.
    StepModel* stepModel() { return _stepModel ? &*_stepModel : nullptr; }

    LevelManager* levelManager = nullptr;

private:
    std::optional<StepModel> _stepModel;
};

// Shows the season display, except on a bonus level. It must be initialised after the controller.
class SeasonsPresenter : public CoreController, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override;
    void Initialize() override;

    SeasonsController* seasonsController = nullptr;
    SeasonsProgressDisplay* seasonProgressDisplay = nullptr;
    StepProgressDisplayBuilder<SeasonsProgressDisplay>* builder = nullptr;
    BonusLevelsModel* bonusLevelsModel = nullptr;
};

}  // namespace rollcall
