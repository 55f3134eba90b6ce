/*
 * Covers the screen around a scene reload and passes the cover's four signals on to the scene's
 * hub. The manager instantiates its template in OnCreate and covers the screen without a fade.
 * Construct then needs both that instance and the injected hub to tie the level's Ready signal to
 * the fade-out. The blackout drives one canvas group's alpha and signals the start and end of each
 * fade.
 */
#include "framework/windows/TransitionOverlay.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Error.h"
#include "engine/inject/Injector.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/QJSgnl.h"
#include "signals/SignalHub.h"

namespace rollcall {

void SimpleBlackoutTO::Describe(engine::Fields& f) {
    f.required("_overlay", _overlay)("showDuration", showDuration)("hideDuration", hideDuration);
    f("showDelay", showDelay)("hideDelay", hideDelay)("showEase", showEase)("hideEase", hideEase);
}

void SimpleBlackoutTO::Initialize() {
    object().SetActive(true);
    _overlay->setAlpha(1);
    // Hide leaves this on and switches the whole object off at its end, so the cover takes input
    // until it has faded out.
    _overlay->setBlocksRaycasts(true);
}

void SimpleBlackoutTO::Show() {
    object().SetActive(true);
    _showStart.Dispatch();
    // A hide still running would go on lowering the same alpha and then switch the object off
    // under the new show.
    _fade.Kill();
    // The start signal goes out before the delay: with the defaults, completion follows 0.1 + 0.5
    // = 0.6 seconds later.
    _fade = engine::Tweens::Fade(*_overlay, 1, showDuration).WithEase(showEase).WithDelay(showDelay).OnComplete([this] {
        _showComplete.Dispatch();
    });
}

void SimpleBlackoutTO::Hide() {
    _hideStart.Dispatch();
    _fade = engine::Tweens::Fade(*_overlay, 0, hideDuration).WithEase(hideEase).WithDelay(hideDelay).OnComplete([this] {
        // Off before the signal, so that listeners find the cover already gone.
        object().SetActive(false);
        _hideComplete.Dispatch();
    });
}

void TransitionOverlayManager::Describe(engine::Fields& f) {
    f.required("_template", _template);
}

void TransitionOverlayManager::OnCreate() {
    engine::Instantiate(*_template, &transform());
    if (!transitionOverlay()) throw engine::FatalError(_template->name() + " is no transition overlay.");
    transitionOverlay()->Initialize();
}

ITransitionOverlay* TransitionOverlayManager::transitionOverlay() {
    // Inactive children count too, since a finished Hide leaves the cover inactive. A failed
    // search is not remembered.
    if (!_overlayCached) _overlayCached = GetComponentInChildren<ITransitionOverlay>(engine::Inactive::Include);
    return _overlayCached;
}

void TransitionOverlayManager::Inject(engine::Injector& in) {
    in(hub);
}

void TransitionOverlayManager::Construct() {
    using Signals = QJSgnl::ITransitionOverlaySignals;
    ITransitionOverlay& overlay = *transitionOverlay();
    // Once: a later Ready does not start another fade.
    hub->Get<QJSgnl::LevelSignals::Ready>().Once(&overlay, &ITransitionOverlay::Hide);
    overlay.showStart().On([this] { hub->Get<Signals::ShowStart>().Dispatch(); });
    overlay.showComplete().On([this] { hub->Get<Signals::ShowComplete>().Dispatch(); });
    overlay.hideStart().On([this] { hub->Get<Signals::HideStart>().Dispatch(); });
    overlay.hideComplete().On([this] { hub->Get<Signals::HideComplete>().Dispatch(); });
}

}  // namespace rollcall
