#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/tween/Ease.h"
#include "framework/windows/UIWindow.h"

namespace rollcall {

class BonusLevelsController;
class EventCatcher;
class IBgmSfxPlayer;
class IButtonUiClickSfxPlayer;
class IHapticService;
class LevelNumSaveProperty;
class MusicEnabledSaveProperty;
class SoftCurrencyController;
class UIWindowFactory;

// What lies over the track until the first touch. It is part of the scene, with `_activeAtStart` and a CanvasGroup;
// hiding it starts the level.
class LevelStartWindow : public UIWindow, public ILevelStartWindow {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    std::string id() const override;
    void Init() override;

    using UIWindow::Hide;
    using UIWindow::Show;
    // Throws: it is shown from the start, and never again.
    void Show(float delay) override;
    void Hide(float delay) override;

    bool destroyWhenHide = true;
    float hideDuration = 0.75f;
    engine::Ease hideEase = engine::Ease::OutQuad;

    LevelNumSaveProperty* levelNumSaveProperty = nullptr;
    UIWindowFactory* windowFactory = nullptr;
    SoftCurrencyController* softCurrencyController = nullptr;
    MusicEnabledSaveProperty* musicEnabledSaveProperty = nullptr;
    BonusLevelsController* bonusLevelsController = nullptr;
    EventCatcher* eventCatcher = nullptr;
    IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;
    IBgmSfxPlayer* bgmSfxPlayer = nullptr;
    IHapticService* hapticService = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OpenSettings();
    void PayGems();
    void PlayBgm();

    engine::Text* _txtLevel = nullptr;
    engine::Text* _txtGetGem = nullptr;
    engine::Button* _btnSettings = nullptr;
    engine::Button* _btnGetGems = nullptr;
    engine::CanvasGroup* _group = nullptr;
    bool _isSettingsOpen = false;
};

}  // namespace rollcall
