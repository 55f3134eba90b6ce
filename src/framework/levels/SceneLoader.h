#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class TransitionOverlayManager;

// Loads a scene behind the transition overlay.
class SceneLoader : public engine::Injectable {
public:
    void Inject(engine::Injector& in) override;
    void Restart() { Load(currSceneName); }
    // Only the first request counts: this scene is on its way out from then on.
    void Load(const std::string& name);

    std::string currSceneName;
    TransitionOverlayManager* transitionOverlayManager = nullptr;

private:
    bool _leaving = false;
};

// Beside the game scene's context: has the level manager start the scene.
class SceneContextRunner : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace rollcall
