#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/tween/Tween.h"
#include "framework/windows/UIWindow.h"

namespace rollcall {

class IButtonUiClickSfxPlayer;
class Level;
class LevelManager;
class State;

// The buttons that are up while the level is played. It is part of the scene, with a CanvasGroup, and is authored
// inactive because coming up needs its injected members. It fires none of the window signals.
class GameplayMenuWindow : public UIWindow {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    std::string id() const override;
    void Init() override;

    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;

    Level* level = nullptr;
    LevelManager* levelManager = nullptr;
    IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;

protected:
    void OnEnable() override;

private:
    void OnStateSwitch(State* state);
    void Restart();
    engine::Tween Fade(float alpha, float delay);

    engine::Button* _btnRestart = nullptr;
    engine::CanvasGroup* _group = nullptr;
};

}  // namespace rollcall
