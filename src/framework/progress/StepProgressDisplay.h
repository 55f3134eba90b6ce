#pragma once

#include <vector>

#include "framework/base/CoreView.h"
#include "framework/progress/StepView.h"

namespace rollcall {

class SeasonsController;
struct StepModel;

// A row of steps, which a StepProgressDisplayBuilder copies from `_stepViewSample`.
class StepProgressDisplay : public CoreView {
public:
    void Describe(engine::Fields& f) override;

    using CoreView::Construct;
    // The model must last as long as the scene.
    virtual void Construct(StepModel* model);

    StepView* stepViewSample() const { return _stepViewSample; }

    std::vector<StepView*> stepViews;
    StepModel* stepModel = nullptr;

protected:
    // The steps have been built anew: the modules on this object follow suit.
    void ValidateInternal() override;

private:
    StepView* _stepViewSample = nullptr;
};

// Shows the steps within one level.
class LevelStepDisplay : public StepProgressDisplay {};

// Shows the levels of a season.
class SeasonsProgressDisplay : public StepProgressDisplay {};

// A season display that keeps `_imgSelector` on the current step.
class SeasonProgressDisplayWithSelector : public SeasonsProgressDisplay {
public:
    void Describe(engine::Fields& f) override;

    using SeasonsProgressDisplay::Construct;
    void Construct(StepModel* model) override;

private:
    void ValidateInternal() override;
    void MoveSelector(int step);

    engine::Image* _imgSelector = nullptr;
};

// An add-on that stands beside a step display.
class StepProgressDisplayModule : public engine::Component {
public:
    virtual void Validate() = 0;

    StepProgressDisplay* display() const { return GetComponent<StepProgressDisplay>(); }
};

// Holds the marks for a season's boss levels. The game has no bosses: Validate throws, so no built display may carry
// one.
class BossSeasonStepProgressModule : public StepProgressDisplayModule {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void Validate() override;

    SeasonsController* seasonsController = nullptr;

private:
    engine::RectTransform* _bossPointerSample = nullptr;
    std::vector<engine::RectTransform*> _bossPointers;
};

}  // namespace rollcall
