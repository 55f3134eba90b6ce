/*
 * Connects the level's models to their displays: the progress view is refreshed whenever its model
 * changes, and the step display is handed its model once.
 */
#include "framework/progress/LevelPresenters.h"

#include "framework/progress/LevelProgressDisplay.h"
#include "framework/progress/StepProgressDisplay.h"

namespace rollcall {

void LevelProgressPresenter::Construct() {
    const auto show = [this] { view->SetProgress(model->progress()); };
    // Shows the starting value without waiting for a change.
    show();
    model->onChange.On(show).OffWhen([this] { return view->isDestroyed(); }, false);
}

void LevelStepDisplayPresenter::Inject(engine::Injector& in) {
    ControllerInternal::Inject(in);
    in(display);
}

void LevelStepDisplayPresenter::Initialize() {
    display->Construct(&level()->stepModel());
}

}  // namespace rollcall
