/*
 * Turns the current level's place within its season into a StepModel and passes that model to the
 * season display, whose steps are then built. SeasonsController must be initialised first: the
 * presenter takes a null model to mean that there are no seasons and leaves the display as it is.
 */
#include "framework/progress/Seasons.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/levels/BonusLevelsModel.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelsCollection.h"
#include "framework/progress/StepProgressDisplayBuilder.h"

namespace rollcall {

void SeasonsController::Inject(engine::Injector& in) {
    in(levelManager);
}

void SeasonsController::Initialize() {
    const auto* collection = dynamic_cast<const LevelsCollectionWithSeasons*>(levelManager->collection());
    if (!collection) return engine::Log::Error("Use LevelsCollectionWithSeasons or disable seasons feature.");

    const int index = levelManager->actualLevelIndex();
    const auto season = collection->GetLevelRefsBySeason(collection->GetSeasonForLevelIndex(index));
    const auto current = std::ranges::find(season, collection->levelsRef().at(index));
    _stepModel.emplace();
    // The step counts from 0 within the season: the third level in a season of 5 gives step 2 and
    // total 5. A level that is not found gives -1, which no step view matches.
    _stepModel->step.setValue(current == season.end() ? -1 : static_cast<int>(current - season.begin()));
    _stepModel->total.setValue(static_cast<int>(season.size()));
}

void SeasonsPresenter::Inject(engine::Injector& in) {
    in(seasonsController, seasonProgressDisplay, builder, bonusLevelsModel);
}

void SeasonsPresenter::Initialize() {
    StepModel* model = seasonsController->stepModel();
    if (bonusLevelsModel->isCurrLevelBonus || !model) return;
    seasonProgressDisplay->object().SetActive(true);
    seasonProgressDisplay->Construct(model);
    builder->Build(seasonProgressDisplay);
}

}  // namespace rollcall
