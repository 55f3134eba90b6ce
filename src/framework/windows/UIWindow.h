#pragma once

#include <string>

#include "framework/base/CoreView.h"
#include "signals/ASignal.h"
#include "signals/TheSignal.h"

namespace engine {
class Fields;
class RectTransform;
}  // namespace engine

namespace rollcall {

// The base of views on a canvas.
class CoreUIView : public CoreView {
public:
    engine::RectTransform& rectTransform() const;
    virtual void Show();
    virtual void Hide();
};

// Every window announces itself on the same five signals of the scene, QJSgnl::IUIWindowSignals.
class IUIWindow {
public:
    using Signal = ASignal<IUIWindow*>;

    virtual ~IUIWindow() = default;
    virtual Signal& createdSignal() const = 0;
    virtual Signal& showStartSignal() const = 0;
    virtual Signal& showCompleteSignal() const = 0;
    virtual Signal& hideStartSignal() const = 0;
    virtual Signal& hideCompleteSignal() const = 0;
    // From the start of its showing to the start of its hiding.
    virtual bool shown() const = 0;
    virtual void Show() = 0;
    virtual void Show(float delay) = 0;
    virtual void Hide() = 0;
    virtual void Hide(float delay) = 0;
};

// Marks the window whose hiding starts the level.
class ILevelStartWindow : public virtual IUIWindow {};

// The win and fail windows, which LevelEndWindowController opens and moves on from.
class ILevelEndWindow : public virtual IUIWindow {
public:
    // The player wants to move on.
    TheSignal<> onClick;
};

// The offer of a second chance, whose clock ReviveController runs; ui/ draws it around an offer panel.
class IReviveWindow : public virtual IUIWindow {
public:
    // The video has been watched; the player goes on after it; the player declines.
    virtual TheSignal<>& rvClickSignal() = 0;
    virtual TheSignal<>& continueClickSignal() = 0;
    virtual TheSignal<>& noThanksClickSignal() = 0;
    // After the video, the offer turns into its continue button.
    virtual void SwitchToContinue() = 0;
    virtual void SetTimer(float sec) = 0;
    // The share of the time that is left.
    virtual void SetCountdown(float share) = 0;
};

// A window shows itself when its owner asks, and most destroy themselves once hidden.
class UIWindow : public CoreUIView, public virtual IUIWindow {
public:
    void Describe(engine::Fields& f) override;
    void Construct() override;

    virtual std::string id() const = 0;
    bool shown() const override { return _shown; }

    void Show() override { Show(0); }
    void Hide() override { Hide(0); }
    void Show(float delay) override = 0;
    void Hide(float delay) override = 0;

    Signal& createdSignal() const override;
    Signal& showStartSignal() const override;
    Signal& showCompleteSignal() const override;
    Signal& hideStartSignal() const override;
    Signal& hideCompleteSignal() const override;

protected:
    // Once, after injection.
    virtual void Init() = 0;

    bool _activeAtStart = false;
    bool _shown = false;
};

}  // namespace rollcall
