/*
 * Empties and shows a progress bar, then hands back a tween that fills it evenly over the time the
 * caller gives.
 */
#include "meta/hints/CompleteBar.h"

#include "engine/assets/Fields.h"
#include "engine/tween/CanvasTweens.h"

namespace rollcall {

void CompleteBar::Describe(engine::Fields& f) {
    f.required("_imgBar", _imgBar);
}

engine::Tween CompleteBar::RunFilling(float time) {
    _imgBar->setFillAmount(0);
    object().SetActive(true);
    return engine::Tweens::Fill(*_imgBar, 1, time).WithEase(engine::Ease::Linear);
}

}  // namespace rollcall
