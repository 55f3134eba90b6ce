#pragma once

#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"

namespace engine {
class Injector;
class Transform;
}  // namespace engine

namespace rollcall {

class PlayerKillController;

// A vehicle that gets no further for a second loses everyone.
class PlayerStuckController : public GCControllerSwitchableByState, public engine::ITickable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Tick() override;

    PlayerKillController* killController = nullptr;

private:
    static constexpr float Patience = 1;

    void ActivateInternal() override { _timer = Patience; }

    float _lastPosZ = 0;
    float _timer = Patience;
    const engine::Transform* _playerTRS = nullptr;
};

}  // namespace rollcall
