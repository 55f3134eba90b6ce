/*
 * Rebuilds a display's row of step views from its sample, then sets the state of each view from
 * the model. The display's Construct must have run before, since both the total and the step come
 * from its model.
 */
#pragma once

#include "framework/base/Controllers.h"
#include "framework/progress/StepModel.h"
#include "framework/progress/StepProgressDisplay.h"

namespace rollcall {

// Fills a step display with one view for each step of its model.
template <class TDisplay>
class StepProgressDisplayBuilder : public CoreController {
public:
    virtual void Build(TDisplay* display) { ValidateTotal(display); }

    virtual void ValidateTotal(TDisplay* display) {
        for (StepView* view : display->stepViews) engine::Destroy(&view->object());
        display->stepViews.clear();
        const StepView& sample = *display->stepViewSample();
        for (int i = 0; i < display->stepModel->total.value(); ++i) {
            display->stepViews.push_back(engine::Instantiate(sample, sample.transform().parent()));
        }
        ValidateSteps(display);
        display->Validate();
    }

    virtual void ValidateSteps(TDisplay* display) {
        int index = 0;
        for (StepView* view : display->stepViews) ValidateStep(view, *display->stepModel, index++);
    }

    virtual void ValidateStep(StepView* view, const StepModel& model, int index) {
        view->object().SetActive(true);
        // With step 2 and total 5, views 0 and 1 are passed, 2 is selected, and 3 and 4 are
        // neither. View 4 is the last, so it is not connected onward. Step -1 leaves no view
        // passed or selected.
        if (index < model.step.value())
            view->SetPassed(true);
        else if (index == model.step.value())
            view->SetSelected(true);
        else
            view->SetNotSelected(true);
        view->SetConnectedToNext(index < model.total.value() - 1);
    }
};

}  // namespace rollcall
