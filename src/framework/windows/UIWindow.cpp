/*
 * Gives windows their common start-up and their way to the scene's window signals. Construct
 * applies the starting state and then hands over to the subclass's Init. The signal getters look
 * their signal up in the hub at each call, so the hub must be set before the first of them.
 */
#include "framework/windows/UIWindow.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/RectTransform.h"
#include "framework/QJSgnl.h"
#include "signals/SignalHub.h"

namespace rollcall {

using Signals = QJSgnl::IUIWindowSignals;

engine::RectTransform& CoreUIView::rectTransform() const {
    return engine::RectTransform::Of(object());
}

void CoreUIView::Show() {
    object().SetActive(true);
}

void CoreUIView::Hide() {
    object().SetActive(false);
}

void UIWindow::Describe(engine::Fields& f) {
    f("_activeAtStart", _activeAtStart);
}

void UIWindow::Construct() {
    // Set ahead of Init, so that a subclass sees the final starting state there and may still
    // change it.
    _shown = _activeAtStart;
    object().SetActive(_activeAtStart);
    Init();
}

IUIWindow::Signal& UIWindow::createdSignal() const {
    return hub->Get<Signals::Created>();
}

IUIWindow::Signal& UIWindow::showStartSignal() const {
    return hub->Get<Signals::ShowStart>();
}

IUIWindow::Signal& UIWindow::showCompleteSignal() const {
    return hub->Get<Signals::ShowComplete>();
}

IUIWindow::Signal& UIWindow::hideStartSignal() const {
    return hub->Get<Signals::HideStart>();
}

IUIWindow::Signal& UIWindow::hideCompleteSignal() const {
    return hub->Get<Signals::HideComplete>();
}

}  // namespace rollcall
