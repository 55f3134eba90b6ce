/*
 * A settings strip whose three switches each announce through their own signal; Show and Hide
 * override the window's own with a slide.
 */
#pragma once

#include "framework/windows/UIWindow.h"
#include "ui/settings/SwitchButton.h"

namespace rollcall {

class HapticEnabledSaveProperty;
class IButtonUiClickSfxPlayer;
class IPrivacyPolicyCommand;
class MusicEnabledSaveProperty;
class QJGameConfigs;
class SoundsEnabledSaveProperty;

// A strip of switches that slides down into view. It fires none of the window signals, and heeds no delay.
class UserSettingsView : public UIWindow {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    std::string id() const override;
    void Init() override;

    using UIWindow::Hide;
    using UIWindow::Show;
    // UIWindow's other overloads of these names stay reachable only through the using lines above.
    void Show(float delay) override;
    void Hide(float delay) override;

    QJGameConfigs* gameConfigs = nullptr;
    MusicEnabledSaveProperty* musicEnabledSaveProperty = nullptr;
    SoundsEnabledSaveProperty* soundsEnabledSaveProperty = nullptr;
    HapticEnabledSaveProperty* hapticEnabledSaveProperty = nullptr;
    // Required, unlike buttonUiClickSfxPlayer, which is injected as optional.
    IPrivacyPolicyCommand* privacyPolicyCommand = nullptr;
    IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;

private:
    // Defined in the .cpp, so it can be instantiated only there.
    template <class Signal>
    std::function<void(bool)> Announce();
    // Needs an up-to-date layout when inView is false, as it then reads the height.
    engine::Vec2 ContentPosition(bool inView) const;

    engine::RectTransform* _content = nullptr;
    SwitchButton* _switchButtonMusic = nullptr;
    SwitchButton* _switchButtonSounds = nullptr;
    SwitchButton* _switchButtonHaptic = nullptr;
    engine::Button* _btnInfo = nullptr;
};

}  // namespace rollcall
