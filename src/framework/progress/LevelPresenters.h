#pragma once

#include "engine/inject/Phases.h"
#include "framework/base/Presenter.h"
#include "framework/levels/QJLevelFacade.h"
#include "framework/progress/LevelProgressModel.h"
#include "ui/steps/StepProgressDisplay.h"
#include "ui/widgets/LevelDisplays.h"

namespace rollcall {

// Keeps the progress bar in step with how far the player has come.
class LevelProgressPresenter : public Presenter<LevelProgressModel, LevelProgressDisplay> {
public:
    void Construct() override {
        const auto show = [this] { view->SetProgress(model->progress()); };
        show();
        model->onChange.On(show).OffWhen([this] { return view->isDestroyed(); }, false);
    }
};

// Hands the level's own steps to their display.
class LevelStepDisplayPresenter : public ControllerInternal<>, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override {
        ControllerInternal::Inject(in);
        in(display);
    }
    void Initialize() override { display->Construct(&level()->stepModel()); }

    LevelStepDisplay* display = nullptr;
};

}  // namespace rollcall
