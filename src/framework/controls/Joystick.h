#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/inject/Phases.h"
#include "framework/base/ControllerSwitchableByState.h"
#include "framework/base/Controllers.h"
#include "framework/settings/Settings.h"
#include "signals/TheSignal.h"

namespace engine {
class Fields;
class Injector;
struct PointerEventData;
}  // namespace engine

namespace rollcall {

class EventCatcher;
class IJoystickAgent;

class JoystickSettings : public Settings<JoystickSettings> {
public:
    void Describe(engine::Fields& f) override;

    // Limits the direction to these angles from `origin`.
    bool clampAngles = false;
    engine::Vec2 origin{0, 1};
    engine::Vec2 angleMinMax{-180, 180};
    bool activateAtStart = true;
    std::string activateOnState;
    std::string deactivateOnState;
    float radius = 40;         // of full deflection, in canvas units
    float offsetToEnable = 5;  // in pixels
    bool followWhenOutside = true;
    engine::Vec3 rotateScreenToWorld{90, 0, 0};
    bool stiff = false;  // always fully deflected
};

// Measures the drag from where the finger came down, as a direction and a deflection.
class JoystickController : public ControllerSwitchableByState, public engine::ITickable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Tick() override;

    EventCatcher* eventCatcher = nullptr;
    // onDown fires when the drag is first long enough, and whenever the centre is dragged along.
    TheSignal<> onDown, onDrag, onUp;

    bool down = false;
    bool enabled = false;
    engine::Vec2 downPosition;
    engine::Vec2 screenDirection;
    engine::Vec3 worldDirection;
    float deviation = 0;
    float deviationNormalized = 0;
    float deviationNormalizedUnclamped = 0;

private:
    void ActivateInternal() override;
    void DeactivateInternal() override;
    void OnPointerDown(const engine::PointerEventData& pointer);
    void OnPointerUp();
    void UpdateDirection();

    const engine::PointerEventData* _pointer = nullptr;
};

// Hands the joystick's state to every agent.
class JoystickPresenter : public CoreController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    JoystickController* controller = nullptr;
    std::vector<IJoystickAgent*> agents;

private:
    void StartUsing();
    void StopUsing();
    void UpdateDirections();
};

}  // namespace rollcall
