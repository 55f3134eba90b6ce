#pragma once

#include <string>

#include "framework/windows/UIWindow.h"

namespace rollcall {

class EventCatcher;

// The base of tutorial hints. Its object has a CanvasGroup.
class HintView : public CoreUIView {
public:
    void Inject(engine::Injector& in) override;

    EventCatcher* eventCatcher = nullptr;

protected:
    void FadeOutAndDestroy();
};

// A hint that goes when the game enters the state `_state`.
class DeactivateHintViewOnState : public HintView {
public:
    void Describe(engine::Fields& f) override;
    void Construct() override;

private:
    virtual void OnState() { FadeOutAndDestroy(); }

    std::string _state;
};

// A hint that goes at the first drag after that.
class DeactivateHintViewOnStateWithDrag : public DeactivateHintViewOnState {
private:
    void OnState() override;
};

}  // namespace rollcall
