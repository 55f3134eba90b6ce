/*
 * Adds a drag hint to the gameplay menu: Show subscribes RemoveHint to the next drag, which fades
 * the hint out and then destroys its object.
 */
#include "meta/windows/GameCoreGameplayMenuWindow.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/tween/CanvasTweens.h"
#include "tools/input/EventCatcher.h"

namespace rollcall {

void GameCoreGameplayMenuWindow::Describe(engine::Fields& f) {
    GameplayMenuWindow::Describe(f);
    f.required("_hintInfinity", _hintInfinity);
}

void GameCoreGameplayMenuWindow::Inject(engine::Injector& in) {
    GameplayMenuWindow::Inject(in);
    in(eventCatcher);
}

void GameCoreGameplayMenuWindow::Show(float delay) {
    GameplayMenuWindow::Show(delay);
    eventCatcher->onDrag.Once(this, &GameCoreGameplayMenuWindow::RemoveHint);
}

void GameCoreGameplayMenuWindow::RemoveHint() {
    // Show can subscribe more than once, and a later drag must not touch a hint that is already
    // fading or destroyed.
    if (std::exchange(_isHintInfinityDestroyed, true)) return;
    engine::Tweens::Fade(*_hintInfinity, 0, 0.5f).OnComplete([this] { engine::Destroy(&_hintInfinity->object()); });
}

}  // namespace rollcall
