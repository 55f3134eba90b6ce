#pragma once

#include "framework/base/Controllers.h"

namespace rollcall {

class IReviveWindow;
class LevelManager;
class UIWindowFactory;

// Offers a second chance against the clock, and reports the answer on QJSgnl::ReviveSignals.
class ReviveController : public ControllerInternal<> {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    // Whether this level has second chances at all.
    bool available() const { return _available; }
    // Each window ends in exactly one Apply or Cancel, and hides itself.
    void ShowWindow();

    LevelManager* levelManager = nullptr;
    UIWindowFactory* windowFactory = nullptr;

private:
    void Offer(IReviveWindow* window);
    void CountDown(IReviveWindow* window);
    void Answer(IReviveWindow* window, ASignal<>& answer);
    void Decline(IReviveWindow* window);

    bool _available = false;
};

}  // namespace rollcall
