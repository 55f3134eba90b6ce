/*
 * Slides a strip of switches in and out of view. Init sets up the switches and the info button,
 * then measures the content and places it, and ends with the object inactive. Show and Hide move
 * the content between the two spots that ContentPosition gives, and each first kills the other's
 * slide. A switch sends its new state over the hub through the handler that Announce made for it.
 */
#include "ui/settings/UserSettingsView.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Layouts.h"
#include "engine/tween/CanvasTweens.h"
#include "framework/QJSgnl.h"
#include "framework/UISfxPlayers.h"
#include "framework/config/QJGameConfigs.h"
#include "framework/modules/PrivacyCommands.h"
#include "framework/save/SaveProperties.h"

namespace rollcall {

void UserSettingsView::Describe(engine::Fields& f) {
    UIWindow::Describe(f);
    f.required("_content", _content).required("_btnInfo", _btnInfo).required("_switchButtonMusic", _switchButtonMusic);
    f.required("_switchButtonSounds", _switchButtonSounds).required("_switchButtonHaptic", _switchButtonHaptic);
}

void UserSettingsView::Inject(engine::Injector& in) {
    UIWindow::Inject(in);
    in(gameConfigs, musicEnabledSaveProperty, soundsEnabledSaveProperty, hapticEnabledSaveProperty,
       privacyPolicyCommand);
    in.optional(buttonUiClickSfxPlayer);
}

std::string UserSettingsView::id() const {
    return QJStr::UserSettings;
}

// Builds the handler of a switch; the three switches differ only in the signal type given here.
template <class Signal>
std::function<void(bool)> UserSettingsView::Announce() {
    return [this](bool on) {
        hub->Get<Signal>().Dispatch(on);
        PlayClick(buttonUiClickSfxPlayer);
    };
}

void UserSettingsView::Init() {
    using Signals = QJSgnl::UserSettingsSignals;
    const auto& settings = GameCoreSettings::def()->userSettings;
    _switchButtonMusic->SetUp(settings.availableMusic, musicEnabledSaveProperty->value(),
                              Announce<Signals::SwitchMusic>());
    _switchButtonSounds->SetUp(gameConfigs->availableSounds->value(), soundsEnabledSaveProperty->value(),
                               Announce<Signals::SwitchSounds>());
    _switchButtonHaptic->SetUp(settings.availableHaptic, hapticEnabledSaveProperty->value(),
                               Announce<Signals::SwitchHaptic>());
    _btnInfo->object().SetActive(settings.availableGameInfo);
    _btnInfo->onClick.AddListener([this] {
        privacyPolicyCommand->OpenPrivacy();
        PlayClick(buttonUiClickSfxPlayer);
    });

    // Only an active layout knows its height.
    object().SetActive(true);
    // The rebuild has to come before ContentPosition, which reads the height.
    engine::LayoutGroup::Rebuild(*_content);
    _content->setAnchoredPosition(ContentPosition(_activeAtStart));
    object().SetActive(false);
}

// A content 200 high is parked at y = 210 and shown at y = 0; x stays as it is.
engine::Vec2 UserSettingsView::ContentPosition(bool inView) const {
    constexpr float Clearance = 10;
    return {_content->anchoredPosition().x, inView ? 0 : _content->height() + Clearance};
}

void UserSettingsView::Show(float) {
    if (std::exchange(_shown, true)) return;
    // A slide out that is still running would deactivate the object when done, so it is stopped by
    // the id that both slides share.
    engine::Tweens::Kill(this);
    object().SetActive(true);
    engine::Tweens::MoveAnchored(*_content, ContentPosition(true), 0.4f).WithEase(engine::Ease::OutBack).WithId(this);
}

void UserSettingsView::Hide(float) {
    if (!std::exchange(_shown, false)) return;
    engine::Tweens::Kill(this);
    // The object stays active until the slide ends, or the strip would vanish at once.
    engine::Tweens::MoveAnchored(*_content, ContentPosition(false), 0.25f).WithId(this).OnComplete([this] {
        object().SetActive(false);
    });
}

}  // namespace rollcall
