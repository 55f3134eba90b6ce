/*
 * Binds the images of the two simple step views as required fields, because their state changes
 * use both images unconditionally.
 */
#include "framework/progress/StepView.h"

#include "engine/assets/Fields.h"

namespace rollcall {

void SimpleStepView::Describe(engine::Fields& f) {
    f.required("_imgSelected", _imgSelected).required("_imgPassed", _imgPassed);
}

void SimpleOnOffStepView::Describe(engine::Fields& f) {
    f.required("_imgOn", _imgOn).required("_imgOff", _imgOff);
}

}  // namespace rollcall
