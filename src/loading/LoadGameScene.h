#pragma once

#include "engine/scene/Component.h"
#include "engine/streams/Routine.h"

namespace engine {
class Fields;
class SceneObject;
class Slider;
}  // namespace engine

namespace rollcall {

// The first scene: loads the game scene behind a progress bar, and leaves once the first level stands.
class LoadGameScene : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;
    void SetProgress(float value);
    // Starts the loading, unless that has begun.
    void OnHalcyraReadyEvent();

private:
    void OnCreate() override { OnHalcyraReadyEvent(); }
    void OnStart() override { SetProgress(0); }
    engine::Routine Load();

    engine::SceneObject* _eventSystem = nullptr;
    engine::Slider* _progress = nullptr;
    bool _begun = false;
};

}  // namespace rollcall
