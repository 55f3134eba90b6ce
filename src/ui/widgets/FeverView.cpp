/*
 * Draws the fever meter: SetAmount eases the ring's fill, while SetState hides the view or gives
 * it its gaining or fever look.
 */
#include "ui/widgets/FeverView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/CanvasTweens.h"

namespace rollcall {

void FeverView::Describe(engine::Fields& f) {
    f.required("_circle", _circle).required("_progress", _progress).required("_txtFever", _txtFever);
    f.required("_vignette", _vignette)("_gainColor", _gainColor)("_feverColor", _feverColor);
}

void FeverView::SetAmount(float value, float min, float max) {
    // Maps the range onto a fill of 0 to 1: a value of 30 between 0 and 120 fills a quarter of the
    // ring.
    engine::Tweens::Fill(*_progress, engine::Math::Remap(value, min, max, 0, 1), 0.1f);
}

void FeverView::SetState(FeverState state) {
    // Ends the tint and throb of the previous state, which carry this id. A throb cut short can
    // leave the circle at any size up to 1.2, hence the reset of its scale.
    engine::Tweens::Kill(this);
    _circle->setLocalScale({1, 1, 1});
    object().SetActive(state != FeverState::Stop);
    if (state == FeverState::Stop) return;

    const bool isFever = state == FeverState::Fever;
    _txtFever->object().SetActive(isFever);
    _vignette->object().SetActive(isFever);
    engine::Tweens::Tint(*_progress, isFever ? _feverColor : _gainColor, 0.2f).WithId(this);
    if (isFever)
        engine::Tweens::Scale(*_circle, 1.2f, 0.35f).WithEase(engine::Ease::Linear).BackAndForth().WithId(this);
}

}  // namespace rollcall
