#pragma once

#include "engine/tween/Sequence.h"
#include "framework/windows/UIWindow.h"

namespace engine {
class CanvasGroup;
class Fields;
}  // namespace engine

namespace rollcall {

class ConsistentScaleAppearanceAnimation;

// A window that fades in over the whole screen. Its sequences carry it as their id; a second Show or Hide is ignored.
class GlassUIWindow : public UIWindow {
public:
    void Describe(engine::Fields& f) override;
    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;

protected:
    void Init() override;
    virtual void PlayShowSFX() {}
    // Called when the showing sequence has got that far; start tweens of your own.
    virtual void ShowContent(engine::Sequence sequence) = 0;

    engine::CanvasGroup* _group = nullptr;

private:
    engine::Sequence Begin(float delay);

    ConsistentScaleAppearanceAnimation* _consistentScaleAppearanceAnimation = nullptr;
    bool _doReverseAtHide = false;
};

}  // namespace rollcall
