/*
 * Joins two switches and a set of host page buttons in one dialog, with Init handing the work to
 * InitSwitches and InitHostPages.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "framework/windows/UIDialogWindow.h"
#include "ui/settings/SwitchButton.h"

namespace rollcall {

class HapticEnabledSaveProperty;
class IBgmSfxPlayer;
class QJGameConfigs;
class SoundsEnabledSaveProperty;

// The start screen's settings: one switch for all sound, one for vibration, and the host's pages.
class UserSettingsDialog : public UIDialogWindow {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    std::string id() const override;
    void Init() override;

    // Init uses these without a null check, so injection has to come before it; only bgmSfxPlayer
    // may be missing.
    QJGameConfigs* gameConfigs = nullptr;
    SoundsEnabledSaveProperty* soundsEnabledSaveProperty = nullptr;
    HapticEnabledSaveProperty* hapticEnabledSaveProperty = nullptr;
    IBgmSfxPlayer* bgmSfxPlayer = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    void InitSwitches();
    void InitHostPages();
    // Runs after the switch has flipped, so `on` is the new state.
    void SwitchSound(bool on);

    SwitchButton* _switchButtonSounds = nullptr;
    SwitchButton* _switchButtonHaptic = nullptr;
    engine::Button* _moreGameButton = nullptr;
    engine::Button* _privacyButton = nullptr;
    engine::Button* _userFeedbackButton = nullptr;
    engine::Button* _userAgreementButton = nullptr;
    engine::Text* _oppoQQText = nullptr;
    // Shown and hidden by the two feedback buttons; Init leaves its state as it is.
    engine::SceneObject* _userFeedbackPanel = nullptr;
    engine::Button* _userFeedbackCloseButton = nullptr;
};

}  // namespace rollcall
