#include "framework/levelend/ReviveController.h"

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"
#include "framework/QJSgnl.h"
#include "framework/QJStr.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/QJLevelFacade.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/windows/UIWindow.h"
#include "framework/windows/UIWindowFactory.h"

namespace rollcall {

void ReviveController::Inject(engine::Injector& in) {
    ControllerInternal::Inject(in);
    in(levelManager, windowFactory);
}

void ReviveController::Construct() {
    _available = levelManager->levelNumber() >= GameCoreSettings::def()->revive.startFromLevel;
}

void ReviveController::ShowWindow() {
    windowFactory->Create<IReviveWindow>(QJStr::Revive, [this](IReviveWindow* window) { Offer(window); });
}

void ReviveController::Offer(IReviveWindow* window) {
    window->rvClickSignal().On([this, window] {
        engine::Tweens::Kill(this);
        window->continueClickSignal().On([this, window] { Answer(window, hub->Get<QJSgnl::ReviveSignals::Apply>()); });
        window->SwitchToContinue();
    });
    window->noThanksClickSignal().On([this, window] { Decline(window); });

    // Every window reports on this signal.
    auto& showComplete = hub->Get<QJSgnl::IUIWindowSignals::ShowComplete>();
    showComplete
        .On([this, window](IUIWindow* shown) {
            if (shown == window) CountDown(window);
        })
        .OffWhen([window] { return !window->shown(); }, false);

    window->SetCountdown(1);
    window->SetTimer(GameCoreSettings::def()->revive.countdownSec);
    window->Show();
}

void ReviveController::CountDown(IReviveWindow* window) {
    const float seconds = GameCoreSettings::def()->revive.countdownSec;
    const auto show = [window, seconds](float share) {
        window->SetCountdown(share);
        window->SetTimer(share * seconds);
    };
    // Every window is a component, and the clock stops with it.
    const auto* scope = dynamic_cast<const engine::Component*>(window);
    engine::Tweens::Value(1, 0, seconds, show).WithId(this).LinkTo(scope).OnComplete([this, window] {
        Decline(window);
    });
}

// A declined second chance fails the level, whose window comes after its usual pause. Until then this window stays
// over the crash, and the two cross-fade, so that the dimmed screen does not flash bright in between.
void ReviveController::Decline(IReviveWindow* window) {
    if (!window->shown()) return;
    engine::Tweens::Kill(this);
    window->Hide(GameCoreSettings::def()->uiWindows.failWindowShowDelay);
    hub->Get<QJSgnl::ReviveSignals::Cancel>().Dispatch();
}

void ReviveController::Answer(IReviveWindow* window, ASignal<>& answer) {
    if (!window->shown()) return;
    engine::Tweens::Kill(this);
    window->Hide();
    answer.Dispatch();
}

}  // namespace rollcall
