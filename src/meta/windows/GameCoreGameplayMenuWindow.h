#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/windows/GameplayMenuWindow.h"

namespace rollcall {

class EventCatcher;

// The in-play menu, with a drag hint that the player's first drag takes away.
class GameCoreGameplayMenuWindow : public GameplayMenuWindow {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    using GameplayMenuWindow::Show;
    void Show(float delay) override;

    EventCatcher* eventCatcher = nullptr;

private:
    void RemoveHint();

    engine::CanvasGroup* _hintInfinity = nullptr;
    bool _isHintInfinityDestroyed = false;
};

}  // namespace rollcall
