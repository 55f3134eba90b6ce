#pragma once

#include "framework/progress/StepProgressDisplay.h"
#include "framework/progress/StepProgressDisplayBuilder.h"

namespace rollcall {

class GiftDummyController;

// Numbers the season's levels to come, and marks the one that fills the gift box and the last one.
class GCSeasonsProgressDisplayBuilder : public StepProgressDisplayBuilder<SeasonsProgressDisplay> {
public:
    void Inject(engine::Injector& in) override { in(giftDummyController); }

    GiftDummyController* giftDummyController = nullptr;

protected:
    void ValidateStep(StepView* view, const StepModel& model, int index) override;
};

}  // namespace rollcall
