#pragma once

#include "engine/inject/Phases.h"
#include "framework/base/Presenter.h"
#include "framework/levels/QJLevelFacade.h"
#include "framework/progress/LevelProgressModel.h"

namespace rollcall {

class LevelProgressDisplay;
class LevelStepDisplay;

// Keeps the progress bar in step with how far the player has come.
class LevelProgressPresenter : public Presenter<LevelProgressModel, LevelProgressDisplay> {
public:
    void Construct() override;
};

// Hands the level's own steps to their display.
class LevelStepDisplayPresenter : public ControllerInternal<>, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override;
    void Initialize() override;

    LevelStepDisplay* display = nullptr;
};

}  // namespace rollcall
