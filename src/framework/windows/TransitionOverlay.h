#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "signals/TheSignal.h"

namespace engine {
class CanvasGroup;
class Fields;
class Injector;
class SceneObject;
}  // namespace engine

namespace rollcall {

class SignalHub;

// Covers the screen while the scene reloads.
class ITransitionOverlay {
public:
    virtual ~ITransitionOverlay() = default;
    virtual TheSignal<>& showStart() = 0;
    virtual TheSignal<>& showComplete() = 0;
    virtual TheSignal<>& hideStart() = 0;
    virtual TheSignal<>& hideComplete() = 0;
    // Covers at once.
    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// A plain cover that fades in and out.
class SimpleBlackoutTO : public engine::Component, public ITransitionOverlay {
public:
    void Describe(engine::Fields& f) override;
    TheSignal<>& showStart() override { return _showStart; }
    TheSignal<>& showComplete() override { return _showComplete; }
    TheSignal<>& hideStart() override { return _hideStart; }
    TheSignal<>& hideComplete() override { return _hideComplete; }
    void Initialize() override;
    void Show() override;
    void Hide() override;

    float showDuration = 0.5f;
    float hideDuration = 0.5f;
    float showDelay = 0.1f;
    float hideDelay = 0.1f;
    engine::Ease showEase = engine::Ease::OutQuad;
    engine::Ease hideEase = engine::Ease::OutQuad;

private:
    engine::CanvasGroup* _overlay = nullptr;
    engine::Tween _fade;
    TheSignal<> _showStart, _showComplete, _hideStart, _hideComplete;
};

// Puts its "_template" up when the scene is made, lifts it when the level is ready, and relays its signals to the hub.
class TransitionOverlayManager : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void Construct() override;
    ITransitionOverlay* transitionOverlay();

    SignalHub* hub = nullptr;

private:
    void OnCreate() override;

    engine::SceneObject* _template = nullptr;
    ITransitionOverlay* _overlayCached = nullptr;
};

}  // namespace rollcall
