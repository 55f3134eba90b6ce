#pragma once

#include "engine/canvas/widgets/Button.h"
#include "engine/tween/Sequence.h"
#include "framework/windows/UIWindow.h"
#include "signals/TheSignal.h"

namespace engine {
class CanvasGroup;
class Fields;
class Image;
class Injector;
}  // namespace engine

namespace rollcall {

class IButtonUiClickSfxPlayer;

// A dialog that pops up over a dimming backdrop. Each call of Show or Hide animates anew.
class UIDialogWindow : public UIWindow {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;

    TheSignal<> onCloseClick;
    IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;

protected:
    void Init() override;
    // Called while the showing sequence is being built, to add to it.
    virtual void ShowContent(engine::Sequence) {}

    engine::Image* _overlay = nullptr;
    engine::CanvasGroup* _dialog = nullptr;
    engine::Button* _btnClose = nullptr;

private:
    float _overlayAlpha = 0;
};

}  // namespace rollcall
