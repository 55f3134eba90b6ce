/*
 * Fades tutorial hints out and destroys them. DeactivateHintViewOnState listens for state switches
 * and calls the virtual OnState on a match; the drag variant overrides that to wait for a drag
 * first.
 */
#include "ui/widgets/HintView.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/CanvasTweens.h"
#include "framework/QJSgnl.h"
#include "framework/states/StateMachine.h"
#include "tools/input/EventCatcher.h"

namespace rollcall {

void HintView::Inject(engine::Injector& in) {
    CoreUIView::Inject(in);
    in(eventCatcher);
}

void HintView::FadeOutAndDestroy() {
    if (isDestroyed()) return;
    // The object must outlive the fade, so it is destroyed only on completion, half a second
    // later.
    engine::Tweens::Fade(*GetComponent<engine::CanvasGroup>(), 0, 0.5f).OnComplete([this] { Destroy(); });
}

void DeactivateHintViewOnState::Describe(engine::Fields& f) {
    f.required("_state", _state);
}

void DeactivateHintViewOnState::Construct() {
    // The handler captures this, so the subscription is tied to the hint's life through
    // isDestroyed.
    hub->Get<QJSgnl::StateMachineSignals::Switch>()
        .On([this](State* state) {
            if (state->id() == _state) OnState();
        })
        .OffWhen([this] { return isDestroyed(); }, false);
}

void DeactivateHintViewOnStateWithDrag::OnState() {
    // Subscribes only once the state is entered, so earlier drags do not count.
    eventCatcher->onDrag.Once([this] { FadeOutAndDestroy(); });
}

}  // namespace rollcall
