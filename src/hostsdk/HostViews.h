#pragma once

#include <optional>

#include "engine/canvas/widgets/Button.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {
class Fields;
class SceneObject;
class TypeRegistry;
}  // namespace engine

namespace rollcall {

// The bridge's own settings panel. Its two switches are preferences that nothing else reads.
class SettingView : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void OnOpen() { object().SetActive(true); }
    void OnClose() { object().SetActive(false); }

    static bool IsMusicActive();
    static void setIsMusicActive(bool on);
    static bool IsVibrationsActive();
    static void setIsVibrationsActive(bool on);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void DrawSwitches();

    engine::Button* _closeButton = nullptr;
    engine::Button* _privacyButton = nullptr;
    engine::Button* _userAgreementButton = nullptr;
    engine::Button* _userFeedbackButton = nullptr;
    engine::Button* _moreGameButton = nullptr;
    engine::SceneObject* _oppoQQText = nullptr;
    engine::SceneObject* _userFeedbackPanel = nullptr;
    engine::Button* _userFeedbackCloseButton = nullptr;
    engine::Button* _soundButton = nullptr;
    engine::SceneObject* _soundOnIcon = nullptr;
    engine::SceneObject* _soundOffIcon = nullptr;
    engine::Button* _vibrationsButton = nullptr;
    engine::SceneObject* _vibrationsOnIcon = nullptr;
    engine::SceneObject* _vibrationsOffIcon = nullptr;
};

// Asks whether to quit, and pauses the game meanwhile.
class ExitView : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Keeps the message slot open for as long as its object is active.
class ShowOrHideBanner : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

// Tells the analytics service of every error that is logged.
class ErrorReporter : public engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { _listener.reset(); }

    std::optional<engine::Log::Listener> _listener;
};

void RegisterHostTypes(engine::TypeRegistry& types);

}  // namespace rollcall
