/*
 * Implements the panels that work with the host bridge, and a listener that passes logged errors
 * to analytics. Showing a panel swaps the ad slots through the bridge and hiding it swaps them
 * back, so the enable and disable handlers have to stay paired. They reach the bridge through its
 * singleton without a check, so it must be awake before a panel is enabled.
 */
#include "hostsdk/HostViews.h"

#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "hostsdk/QKVQManager.h"
#include "platform/Platform.h"

namespace rollcall {
namespace {

constexpr const char* MusicKey = "IsMusicActive";
constexpr const char* VibrationsKey = "IsVibrationsActive";

QKVQManager& Bridge() {
    return *QKVQManager::instance();
}

// The message slot takes the place of the main native ad, and OnShowMSG also closes the banner
// shortly afterwards.
void SwapInMessageSlot() {
    Bridge().OnHideVq();
    Bridge().OnShowMSG();
}

// The reverse swap; OnHideMSG brings the banner back after its delay.
void SwapOutMessageSlot() {
    Bridge().OnShowVq();
    Bridge().OnHideMSG();
}

}  // namespace

void SettingView::Describe(engine::Fields& f) {
    f.required("_closeButton", _closeButton).required("_privacyButton", _privacyButton);
    f.required("_userAgreementButton", _userAgreementButton).required("_userFeedbackButton", _userFeedbackButton);
    f.required("_moreGameButton", _moreGameButton).required("_oppoQQText", _oppoQQText);
    f.required("_userFeedbackPanel", _userFeedbackPanel).required("_userFeedbackCloseButton", _userFeedbackCloseButton);
    f.required("_soundButton", _soundButton)
        .required("_soundOnIcon", _soundOnIcon)
        .required("_soundOffIcon", _soundOffIcon);
    f.required("_vibrationsButton", _vibrationsButton);
    f.required("_vibrationsOnIcon", _vibrationsOnIcon).required("_vibrationsOffIcon", _vibrationsOffIcon);
}

bool SettingView::IsMusicActive() {
    // With nothing stored the default of 1 applies, so the switch starts on; a stored number other
    // than 1 reads as off.
    return engine::Preferences::GetInt(MusicKey, 1) == 1;
}

void SettingView::setIsMusicActive(bool on) {
    engine::Preferences::SetInt(MusicKey, on ? 1 : 0);
}

bool SettingView::IsVibrationsActive() {
    return engine::Preferences::GetInt(VibrationsKey, 1) == 1;
}

void SettingView::setIsVibrationsActive(bool on) {
    engine::Preferences::SetInt(VibrationsKey, on ? 1 : 0);
}

void SettingView::OnEnable() {
    SwapInMessageSlot();
}

void SettingView::OnDisable() {
    SwapOutMessageSlot();
}

void SettingView::OnStart() {
    Bridge().ShowAdBanner();
    // The channel decides what is offered: the more-games button and the text appear on oppo
    // alone, the feedback button on vivo alone, and elsewhere all three are hidden.
    _moreGameButton->object().SetActive(Bridge().GetOppoChannel());
    _oppoQQText->SetActive(Bridge().GetOppoChannel());
    _userFeedbackButton->object().SetActive(Bridge().GetVivoChannel());

    // Listeners are added here and not in OnEnable, where reopening the panel would add them again
    // and one press could flip a switch twice.
    _closeButton->onClick.AddListener([this] { OnClose(); });
    _privacyButton->onClick.AddListener([] { Bridge().OpenPrivacy(); });
    _userAgreementButton->onClick.AddListener([] { Bridge().OpenUser(); });
    _userFeedbackButton->onClick.AddListener([this] { _userFeedbackPanel->SetActive(true); });
    _userFeedbackCloseButton->onClick.AddListener([this] { _userFeedbackPanel->SetActive(false); });
    _moreGameButton->onClick.AddListener([] { Bridge().OnMoreGame(); });
    _soundButton->onClick.AddListener([this] {
        // The stored value is flipped first and the icons are then drawn from it, so what is shown
        // follows what was saved.
        setIsMusicActive(!IsMusicActive());
        DrawSwitches();
    });
    _vibrationsButton->onClick.AddListener([this] {
        setIsVibrationsActive(!IsVibrationsActive());
        DrawSwitches();
    });
    DrawSwitches();
}

void SettingView::DrawSwitches() {
    _soundOnIcon->SetActive(IsMusicActive());
    _soundOffIcon->SetActive(!IsMusicActive());
    _vibrationsOnIcon->SetActive(IsVibrationsActive());
    _vibrationsOffIcon->SetActive(!IsVibrationsActive());
}

void ExitView::OnCreate() {
    for (engine::Button* button : GetComponentsInChildren<engine::Button>(engine::Inactive::Include)) {
        const bool quits = button->name() == "ExitButton";
        // Buttons are recognised by object name alone; one with another name gets no listener, so
        // renaming them in the scene cuts them off.
        if (!quits && button->name() != "CloseButton" && button->name() != "AgainButton") continue;
        button->onClick.AddListener([this, quits] {
            // All three buttons hide the panel, which ends the pause through OnDisable; only
            // ExitButton goes on to quit.
            object().SetActive(false);
            if (quits) engine::Application::Quit();
        });
    }
}

void ExitView::OnEnable() {
    // A pause rather than a time scale of 0, which slow motion would write over.
    engine::Time::setPaused(true);
    SwapInMessageSlot();
}

void ExitView::OnDisable() {
    engine::Time::setPaused(false);
    // The pause ends in any case, but while isCanHideMsg is false the message slot stays open and
    // the main native ad stays hidden.
    if (Bridge().isCanHideMsg) SwapOutMessageSlot();
}

// Unlike the panels, this leaves the main native ad alone and switches only the message slot.
void ShowOrHideBanner::OnEnable() {
    Bridge().OnShowMSG();
}

void ShowOrHideBanner::OnDisable() {
    Bridge().OnHideMSG();
}

void ErrorReporter::OnCreate() {
    // The listener lives in this component, so the object has to survive scene changes for
    // reporting to go on.
    engine::KeepAcrossScenes(object());
}

void ErrorReporter::OnStart() {
    platform::Current().analytics->Initialize();
    // The message text is ignored: each logged error sends the same event, and lower levels send
    // none.
    _listener.emplace([](engine::Log::Level level, std::string_view) {
        if (level == engine::Log::Level::Error) platform::Current().analytics->DesignEvent("Exception");
    });
}

void RegisterHostTypes(engine::TypeRegistry& types) {
    // The bridge is registered along with its views; a new host component has to join this list to
    // be known to the registry.
    types.Add<QKVQManager, SettingView, ExitView, ShowOrHideBanner, ErrorReporter>();
}

}  // namespace rollcall
