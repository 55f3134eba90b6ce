/*
 * Animates a dialog and its backdrop in and out, and reports each stage through the window
 * signals. Init puts both into their hidden pose, from which Show fades and scales them up. Hide
 * reverses this and ends by destroying the window, so an instance is not reused after it.
 */
#include "framework/windows/UIDialogWindow.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/inject/Injector.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/UISfxPlayers.h"
#include "framework/windows/UIWindow.h"

namespace rollcall {

void UIDialogWindow::Describe(engine::Fields& f) {
    UIWindow::Describe(f);
    f.required("_overlay", _overlay).required("_dialog", _dialog)("_btnClose", _btnClose);
}

void UIDialogWindow::Inject(engine::Injector& in) {
    UIWindow::Inject(in);
    in.optional(buttonUiClickSfxPlayer);
}

void UIDialogWindow::Init() {
    // The alpha set in the content is the backdrop's full strength; it is kept as Show's target
    // before being zeroed.
    _overlayAlpha = _overlay->alpha();
    _overlay->setAlpha(0);
    _dialog->transform().setLocalScale({});
    if (!_btnClose) return;
    _btnClose->onClick.AddListener([this] {
        onCloseClick.Dispatch();
        PlayClick(buttonUiClickSfxPlayer);
    });
}

void UIDialogWindow::Show(float delay) {
    showStartSignal().Dispatch(this);
    // The two tweens run side by side after the delay, so the longer one, 0.5 seconds, sets the
    // length.
    const engine::Sequence showing =
        engine::Sequence::Create()
            .LinkTo(this)
            .AppendInterval(delay)
            .AppendCallback([this] { object().SetActive(true); })
            .Append(engine::Tweens::Fade(*_overlay, _overlayAlpha, 0.4f))
            .Join(engine::Tweens::Scale(_dialog->transform(), 1, 0.5f).WithEase(engine::Ease::OutBack));
    // Before OnComplete is set, so whatever a subclass appends also delays the completion signal.
    ShowContent(showing);
    showing.OnComplete([this] { showCompleteSignal().Dispatch(this); });
}

void UIDialogWindow::Hide(float delay) {
    // Sent at once, even if the delay holds the animation back.
    hideStartSignal().Dispatch(this);
    // What is on its way out takes no further answer.
    _dialog->setBlocksRaycasts(false);
    engine::Sequence::Create()
        .LinkTo(this)
        .AppendInterval(delay)
        .Append(engine::Tweens::Fade(*_overlay, 0, 0.2f))
        .Join(engine::Tweens::Scale(_dialog->transform(), 0, 0.35f).WithEase(engine::Ease::InBack))
        .Join(engine::Tweens::Fade(*_dialog, 0, 0.25f).WithEase(engine::Ease::InQuad))
        .OnComplete([this] {
            // The signal carries this window, so it must go out before Destroy.
            hideCompleteSignal().Dispatch(this);
            Destroy();
        });
}

}  // namespace rollcall
