/*
 * Holds a display's model and step views, and keeps a marker on the current step. The marker is
 * placed when the display is validated after a build, and each later change of the step moves it.
 * Such a change touches only the marker here; the look of the views is set by the builder.
 */
#include "framework/progress/StepProgressDisplay.h"

#include <stdexcept>

#include "engine/assets/Fields.h"
#include "framework/progress/Seasons.h"

namespace rollcall {

void StepProgressDisplay::Describe(engine::Fields& f) {
    f.required("_stepViewSample", _stepViewSample);
}

void StepProgressDisplay::Construct(StepModel* model) {
    // The sample is only a pattern to copy, so it is hidden. The builder switches each copy on.
    _stepViewSample->object().SetActive(false);
    stepModel = model;
}

void StepProgressDisplay::ValidateInternal() {
    for (auto* module : object().GetComponents<StepProgressDisplayModule>()) module->Validate();
}

void SeasonProgressDisplayWithSelector::Describe(engine::Fields& f) {
    SeasonsProgressDisplay::Describe(f);
    f.required("_imgSelector", _imgSelector);
}

void SeasonProgressDisplayWithSelector::Construct(StepModel* model) {
    SeasonsProgressDisplay::Construct(model);
    model->step.stream().UntilDestroyed(this).Subscribe([this](int step) { MoveSelector(step); });
}

// The model arrives before there are any steps to stand on.
void SeasonProgressDisplayWithSelector::ValidateInternal() {
    SeasonsProgressDisplay::ValidateInternal();
    if (stepModel) MoveSelector(stepModel->step.value());
}

void SeasonProgressDisplayWithSelector::MoveSelector(int step) {
    // This covers -1, for a level not found in its season, and a step that comes while stepViews
    // is still empty. The marker then stays where it is.
    if (step < 0 || step >= std::ssize(stepViews)) return;
    _imgSelector->transform().SetParent(&stepViews[step]->transform(), engine::Keep::Local);
    _imgSelector->transform().setLocalPosition({});
}

void BossSeasonStepProgressModule::Describe(engine::Fields& f) {
    f("_bossPointerSample", _bossPointerSample)("_bossPointers", _bossPointers);
}

void BossSeasonStepProgressModule::Inject(engine::Injector& in) {
    in(seasonsController);
}

void BossSeasonStepProgressModule::Validate() {
    throw std::logic_error("BossSeasonStepProgressModule::Validate is not implemented.");
}

}  // namespace rollcall
