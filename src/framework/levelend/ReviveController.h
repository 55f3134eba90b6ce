#pragma once

#include "framework/base/Controllers.h"

namespace rollcall {

class LevelManager;
class ReviveWindow;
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
    void Offer(ReviveWindow* window);
    void CountDown(ReviveWindow* window);
    void Answer(ReviveWindow* window, ASignal<>& answer);
    void Decline(ReviveWindow* window);

    bool _available = false;
};

}  // namespace rollcall
