/*
 * Sets up the settings dialog: the two switches start from their saved values and announce changes
 * over the hub, and the page buttons hand over to the host. It writes no saved property itself, it
 * only dispatches signals. Init runs the base set-up first, then the switches, the banner and the
 * host's pages. A start screen flag in AdSlots follows the dialog's enabled state.
 */
#include "ui/settings/UserSettingsDialog.h"

#include "engine/assets/Fields.h"
#include "framework/QJSgnl.h"
#include "framework/UISfxPlayers.h"
#include "framework/config/QJGameConfigs.h"
#include "framework/modules/IHostBridge.h"
#include "framework/save/SaveProperties.h"
#include "ui/windows/AdSlots.h"

namespace rollcall {

void UserSettingsDialog::Describe(engine::Fields& f) {
    UIDialogWindow::Describe(f);
    f.required("_switchButtonSounds", _switchButtonSounds).required("_switchButtonHaptic", _switchButtonHaptic);
    f.required("_privacyButton", _privacyButton).required("_userAgreementButton", _userAgreementButton);
    f.required("_moreGameButton", _moreGameButton).required("_oppoQQText", _oppoQQText);
    f.required("_userFeedbackButton", _userFeedbackButton).required("_userFeedbackPanel", _userFeedbackPanel);
    f.required("_userFeedbackCloseButton", _userFeedbackCloseButton);
}

void UserSettingsDialog::Inject(engine::Injector& in) {
    UIDialogWindow::Inject(in);
    in(gameConfigs, soundsEnabledSaveProperty, hapticEnabledSaveProperty).optional(bgmSfxPlayer);
}

std::string UserSettingsDialog::id() const {
    return QJStr::UserSettings;
}

void UserSettingsDialog::Init() {
    UIDialogWindow::Init();
    onCloseClick.Once([this] { Hide(); });
    InitSwitches();
    IHostBridge::instance()->ShowAdBanner();
    InitHostPages();
}

void UserSettingsDialog::InitSwitches() {
    // Whether there is a sound switch comes from gameConfigs, whether there is a haptic switch
    // from GameCoreSettings.
    _switchButtonSounds->SetUp(gameConfigs->availableSounds->value(), soundsEnabledSaveProperty->value(),
                               [this](bool on) { SwitchSound(on); });
    _switchButtonHaptic->SetUp(GameCoreSettings::def()->userSettings.availableHaptic,
                               hapticEnabledSaveProperty->value(), [this](bool on) {
                                   hub->Get<QJSgnl::UserSettingsSignals::SwitchHaptic>().Dispatch(on);
                                   PlayClick(buttonUiClickSfxPlayer);
                               });
}

// One switch drives two signals, so music and sounds change together here. The background music is
// started or stopped directly if its player was injected, and the click comes last.
void UserSettingsDialog::SwitchSound(bool on) {
    hub->Get<QJSgnl::UserSettingsSignals::SwitchMusic>().Dispatch(on);
    hub->Get<QJSgnl::UserSettingsSignals::SwitchSounds>().Dispatch(on);
    if (bgmSfxPlayer) on ? bgmSfxPlayer->PlayBgm() : bgmSfxPlayer->StopBgm();
    PlayClick(buttonUiClickSfxPlayer);
}

void UserSettingsDialog::InitHostPages() {
    IHostBridge& host = *IHostBridge::instance();
    // The Oppo channel gets the more-games button and the QQ text, the Vivo channel the feedback
    // button; where neither holds, all three are hidden.
    _moreGameButton->object().SetActive(host.GetOppoChannel());
    _oppoQQText->object().SetActive(host.GetOppoChannel());
    _userFeedbackButton->object().SetActive(host.GetVivoChannel());

    _privacyButton->onClick.AddListener([] { IHostBridge::instance()->OpenPrivacy(); });
    _userAgreementButton->onClick.AddListener([] { IHostBridge::instance()->OpenUser(); });
    _moreGameButton->onClick.AddListener([] { IHostBridge::instance()->OnMoreGame(); });
    _userFeedbackButton->onClick.AddListener([this] { _userFeedbackPanel->SetActive(true); });
    _userFeedbackCloseButton->onClick.AddListener([this] { _userFeedbackPanel->SetActive(false); });
}

// Paired with OnDisable, which clears the flag set here.
void UserSettingsDialog::OnEnable() {
    AdSlots::ShowMessageOverStartScreen(true);
}

void UserSettingsDialog::OnDisable() {
    AdSlots::ShowMessageOverStartScreen(false);
}

}  // namespace rollcall
