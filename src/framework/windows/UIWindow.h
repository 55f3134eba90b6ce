#pragma once

#include <string>

#include "framework/base/CoreView.h"
#include "signals/ASignal.h"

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
    virtual void Show() = 0;
    virtual void Show(float delay) = 0;
    virtual void Hide() = 0;
    virtual void Hide(float delay) = 0;
};

// Marks the window whose hiding starts the level.
class ILevelStartWindow : public virtual IUIWindow {};

// Marks the win and fail windows.
class ILevelEndWindow {
public:
    virtual ~ILevelEndWindow() = default;
};

// A window shows itself when its owner asks, and most destroy themselves once hidden.
class UIWindow : public CoreUIView, public virtual IUIWindow {
public:
    void Describe(engine::Fields& f) override;
    void Construct() override;

    virtual std::string id() const = 0;
    bool shown() const { return _shown; }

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
