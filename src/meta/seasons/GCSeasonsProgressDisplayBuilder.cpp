/*
 * Adds level numbers and prize icons to the steps of the season strip.
 */
#include "meta/seasons/GCSeasonsProgressDisplayBuilder.h"

#include "meta/gifts/GiftDummyController.h"
#include "meta/seasons/GCSeasonsStepView.h"

namespace rollcall {

void GCSeasonsProgressDisplayBuilder::ValidateStep(StepView* view, const StepModel& model, int index) {
    StepProgressDisplayBuilder::ValidateStep(view, model, index);
    auto* step = dynamic_cast<GCSeasonsStepView*>(view);
    if (!step) return;
    const bool ahead = index >= model.step.value();
    // SetText can switch the number on and SetSpecial can switch it off, so this order matters.
    // With step 2 and total 5, index 2 shows 3 and index 4 gets the trophy.
    step->SetText(ahead ? std::to_string(index + 1) : "");
    step->SetSpecial(ahead && index == giftDummyController->opensAtGroupLevelIndex(),
                     ahead && index + 1 == model.total.value());
}

}  // namespace rollcall
