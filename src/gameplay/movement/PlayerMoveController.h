#pragma once

#include <string>
#include <string_view>

#include "engine/inject/Phases.h"
#include "framework/controls/SlideControl.h"
#include "gameplay/GCController.h"

namespace engine {
class Injector;
class Rigidbody;
}  // namespace engine

namespace rollcall {

class VehicleDummy;

// Moves the player by writing one component of its velocity in every physics step.
class PlayerMoveController : public GCControllerSwitchableByState, public engine::IFixedTickable {
public:
    void Construct() override;
    void FixedTick() override;
    // Takes up a new vehicle's numbers, also while switched off.
    void Validate(VehicleDummy* dummy);

    // While false, steering is ignored.
    bool enabled = true;

protected:
    void ActivateInternal() override;
    virtual void SetActivationStates() { RunOnlyInPlay(); }
    virtual void ValidateInternal() = 0;
    virtual void Tick(float dt) = 0;

    engine::Rigidbody* _body = nullptr;
    VehicleDummy* _vehicleDummy = nullptr;
};

// One that follows the finger along an axis of the screen.
class PlayerSlideMoveController : public PlayerMoveController {
public:
    void Inject(engine::Injector& in) override;

    SlideControlController* slideControlController = nullptr;

protected:
    void ActivateInternal() override;
    void DeactivateInternal() override;
    void SetUpSlide(Axis2D axis, std::string_view defaultSettingsId);
    // The parameter set of that id; the default one for an empty id.
    void UseSlideSettings(const std::string& id);

private:
    const SlideControlSettings::Settings* _defaultSlideSettings = nullptr;
};

}  // namespace rollcall
