/*
 * Shows the app's version and privacy buttons in a window that fades in and out. Init fills in the
 * text, the buttons and the CanvasGroup, so it has to run before Show or Hide. Each of those flips
 * _shown, dispatches its start signal at once and its complete signal when the fade ends; Hide
 * then destroys the window.
 */
#include "ui/settings/GameInfoWindow.h"

#include "engine/assets/Fields.h"
#include "engine/tween/CanvasTweens.h"
#include "framework/AppVersion.h"
#include "framework/QJStr.h"
#include "framework/modules/PrivacyCommands.h"

namespace rollcall {

namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void GameInfoWindow::Describe(engine::Fields& f) {
    UIWindow::Describe(f);
    f.required("_overlay", _overlay).required("_txtAppVersion", _txtAppVersion);
    f.required("_btnPrivacyPolicy", _btnPrivacyPolicy).required("_btnDataSettings", _btnDataSettings);
}

void GameInfoWindow::Inject(engine::Injector& in) {
    UIWindow::Inject(in);
    in.optional(privacyPolicyCommand, dataSettingsCommand);
}

std::string GameInfoWindow::id() const {
    return QJStr::GameInfo;
}

void GameInfoWindow::Init() {
    _txtAppVersion->setText(AppVersion::version());
    // The listeners don't test their command: a button whose command is null is hidden instead,
    // and so can't be clicked.
    _btnPrivacyPolicy->object().SetActive(privacyPolicyCommand != nullptr);
    _btnPrivacyPolicy->onClick.AddListener([this] { privacyPolicyCommand->OpenPrivacy(); });
    _btnDataSettings->object().SetActive(dataSettingsCommand && dataSettingsCommand->IsDataSettingsAvailable());
    _btnDataSettings->onClick.AddListener([this] { dataSettingsCommand->OpenDataSettings(); });
    _group = GetComponent<engine::CanvasGroup>();
    _group->setAlpha(0);
}

// The start signal doesn't wait for the delay: Show(1) dispatches it now and the complete signal
// after about 1.5 seconds.
void GameInfoWindow::Show(float delay) {
    if (std::exchange(_shown, true)) return;
    showStartSignal().Dispatch(this);
    engine::Tweens::Fade(*_group, 1, FadeSeconds)
        .WithDelay(delay)
        .OnStart([this] { object().SetActive(true); })
        .OnComplete([this] { showCompleteSignal().Dispatch(this); });
}

void GameInfoWindow::Hide(float delay) {
    if (!std::exchange(_shown, false)) return;
    hideStartSignal().Dispatch(this);
    engine::Tweens::Fade(*_group, 0, FadeSeconds).WithDelay(delay).OnComplete([this] {
        // Dispatched before Destroy, so the handlers still get a live window.
        hideCompleteSignal().Dispatch(this);
        Destroy();
    });
}

void GameInfoWindow::OnPointerClick(const engine::PointerEventData& pointer) {
    // Taps on other objects, or before the fade-in is done, are ignored.
    if (pointer.hit.get() == _overlay && _group->alpha() >= 1) Hide();
}

}  // namespace rollcall
