#pragma once

#include "engine/core/Math.h"
#include "framework/windows/UIWindow.h"
#include "signals/TheSignal.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace rollcall {

// A window that imitates an ad, for builds without an ad network. Whoever opens it listens to its signals.
class FakeAd : public UIWindow {
public:
    using UIWindow::Hide;
    using UIWindow::Show;

    void Describe(engine::Fields& f) override;
    std::string id() const override { return "None"; }
    // Both act at once, whatever the delay.
    void Show(float delay) override;
    void Hide(float delay) override;

    TheSignal<> onClick;  // on the close button
    TheSignal<> onOpen;
    TheSignal<> onClose;

protected:
    void Init() override;

private:
    engine::Button* _btnClose = nullptr;
};

// A simulated ad that closes on its button.
class FakeInterstitial : public FakeAd {
protected:
    void Init() override;
};

// A simulated rewarded video: it pays when its countdown runs out, and warns whoever tries to close it before.
class FakeRV : public FakeAd {
public:
    void Describe(engine::Fields& f) override;

    TheSignalInt onEarn;

protected:
    void Init() override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void SetWarning(bool shown);
    void DrawTimer();

    int _earnAmount = 0;
    engine::IVec2 _timerMinMax{3, 8};  // seconds; the upper bound is excluded
    engine::Text* _txtTimer = nullptr;
    engine::SceneObject* _warnPanel = nullptr;
    engine::Button* _btnYes = nullptr;
    engine::Button* _btnNo = nullptr;

    float _remaining = 0;
    bool _timeout = false;
    bool _paused = false;
};

}  // namespace rollcall
