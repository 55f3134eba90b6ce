/*
 * Plays a pop-up's animation as one sequence that ends by firing onComplete, and binds the text
 * pop-up's label.
 */
#include "framework/popups/PopUpView.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/CanvasTweens.h"

namespace rollcall {

void PopUpView::AnimateVar1(float endValue) {
    engine::CanvasGroup& group = *GetComponent<engine::CanvasGroup>();
    // The rise is relative to where the pop-up stands and is joined to the first fade, so both
    // start together.
    engine::Sequence::Create()
        .LinkTo(this)
        .Append(engine::Tweens::Fade(group, 1, 0.15f))
        .Join(engine::Tweens::MoveAnchored(engine::RectTransform::Of(object()), {0, endValue}, 0.75f).Relative())
        .Append(engine::Tweens::Fade(group, 0, 0.3f))
        .OnComplete([this] { onComplete.Dispatch(); });
}

void TextPopUpView::Describe(engine::Fields& f) {
    f.required("_text", _text);
}

}  // namespace rollcall
