/*
 * Changes scenes behind the transition overlay, and starts the game scene by setting up the
 * pre-project context before the level manager.
 */
#include "framework/levels/SceneLoader.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/inject/Context.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/QJStr.h"
#include "framework/contexts/PreProjectContext.h"
#include "framework/levels/LevelManager.h"
#include "framework/windows/TransitionOverlay.h"

namespace rollcall {

void SceneLoader::Inject(engine::Injector& in) {
    in(transitionOverlayManager).id(QJStr::CurrSceneName, currSceneName);
}

void SceneLoader::Load(const std::string& name) {
    // Nothing here resets the flag, so one loader serves one change of scene.
    if (std::exchange(_leaving, true)) return;
    ITransitionOverlay& overlay = *transitionOverlayManager->transitionOverlay();
    // Subscribed before Show, so a completion raised during that call is not missed. The name is
    // copied because the load runs later.
    overlay.showComplete().Once([name] { engine::Scenes::Load(name); });
    overlay.Show();
}

void SceneContextRunner::OnCreate() {
    try {
        PreProjectContext::instance().Initialize();
        LevelManager::instance().StartScene(GetComponent<engine::SceneContext>());
    } catch (const std::exception& error) {
        throw engine::FatalError(error.what());
    }
}

}  // namespace rollcall
