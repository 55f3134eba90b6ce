#pragma once

#include <vector>

#include "engine/inject/Phases.h"
#include "engine/streams/Subscription.h"
#include "gameplay/GCController.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class Character;
class PlayerVehicleController;

// Decides which of the characters that the player touches come aboard.
class PlayerCaptureController : public GCControllerSwitchableByState, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override { RunOnlyInPlay(); }
    void Initialize() override;
    int count() const { return static_cast<int>(characters.size()); }

    PlayerVehicleController* vehicleController = nullptr;
    // Everyone aboard, in the order they came. The loss rules, missiles and end games change it too.
    std::vector<Character*> characters;

private:
    void ActivateInternal() override;
    void DeactivateInternal() override { _touches.Dispose(); }
    void OnTouch(Character* character);

    std::vector<Character*> _touchedCharacters;
    engine::Subscription _touches;
};

}  // namespace rollcall
