/*
 * Turns a held pointer into a direction and a deflection, and hands them to whatever shows the
 * joystick or is steered by it. A press stores the pointer and its position, and each tick
 * measures the drag again from there until the release. The presenter gets no values with the
 * signals: on each one it reads the controller's public fields and passes them on, so those fields
 * are the state the two share.
 */
#include "framework/controls/Joystick.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/core/Math.h"
#include "engine/inject/Injector.h"
#include "framework/controls/JoystickAgents.h"
#include "tools/input/EventCatcher.h"

namespace rollcall {
namespace {

engine::Vec2 Limited(engine::Vec2 direction, const JoystickSettings& settings) {
    const engine::Vec2 origin = settings.origin;
    // The cross product over the dot product gives a signed angle without normalizing either
    // vector. With origin (0, 1), a direction of (1, 0) gives a cross of -1 and a dot of 0, so -90
    // degrees. A zero direction gives 0 there, which the default range lets through unchanged.
    const float angle = std::atan2(origin.x * direction.y - origin.y * direction.x, glm::dot(origin, direction)) *
                        engine::Math::RadToDeg;
    const engine::Vec2 range = settings.angleMinMax;
    if (angle >= range.x && angle <= range.y) return direction;
    // The angle runs anticlockwise and the rebuilt direction clockwise, so the limits change places.
    const float limit = (angle < range.x ? range.y : range.x) * engine::Math::DegToRad;
    return {std::sin(limit), std::cos(limit)};
}

}  // namespace

void JoystickSettings::Describe(engine::Fields& f) {
    f("clampAngles", clampAngles)("origin", origin)("angleMinMax", angleMinMax)("activateAtStart", activateAtStart);
    f("activateOnState", activateOnState)("deactivateOnState", deactivateOnState);
    f("radius", radius)("offsetToEnable", offsetToEnable)("followWhenOutside", followWhenOutside);
    f("rotateScreenToWorld", rotateScreenToWorld)("stiff", stiff);
}

void JoystickController::Inject(engine::Injector& in) {
    in(eventCatcher);
}

void JoystickController::Construct() {
    const JoystickSettings& settings = *JoystickSettings::def();
    AddActivationStates({settings.activateOnState});
    AddDeactivationStates({settings.deactivateOnState});
    if (settings.activateAtStart) Activate();
}

void JoystickController::ActivateInternal() {
    eventCatcher->onDown.On(this, &JoystickController::OnPointerDown);
    eventCatcher->onUp.On(this, &JoystickController::OnPointerUp).Priority(10000);
}

void JoystickController::DeactivateInternal() {
    eventCatcher->onDown.Off(this, &JoystickController::OnPointerDown);
    eventCatcher->onUp.Off(this, &JoystickController::OnPointerUp);
    // The release would never be heard now.
    if (down) OnPointerUp();
}

// Keeps the address of the event data, not a copy, because Tick reads the moving position through
// it. The data must therefore stay alive until the release. downPosition has to be set before
// UpdateDirection, which measures from it.
void JoystickController::OnPointerDown(const engine::PointerEventData& pointer) {
    down = true;
    _pointer = &pointer;
    downPosition = pointer.position;
    UpdateDirection();
}

// The state is cleared before the dispatch, so listeners already see the joystick as released.
// onUp also fires for a press that was too short to fire onDown. The directions and deviations
// keep their last values.
void JoystickController::OnPointerUp() {
    _pointer = nullptr;
    down = enabled = false;
    onUp.Dispatch();
}

void JoystickController::Tick() {
    if (!_pointer) return;
    UpdateDirection();
    if (enabled) onDrag.Dispatch();
}

// onDown is dispatched before the new directions are stored, so its listeners read those of the
// previous call. Within a Tick, onDrag follows with the new ones.
void JoystickController::UpdateDirection() {
    const JoystickSettings& settings = *JoystickSettings::def();
    const engine::Vec2 position = _pointer->position;
    const engine::Vec2 drag = position - downPosition;
    const float length = glm::length(drag);
    // The exchange runs only once the drag is long enough, and lets onDown through once a press.
    // With an offset of 5, a drag of 3 does nothing, 6 enables, and going back to 2 leaves it
    // enabled.
    if (length >= settings.offsetToEnable && !std::exchange(enabled, true)) onDown.Dispatch();

    constexpr float NoDirection = 0.0001f;
    // Dividing by a length near zero would give NaN or noise, so such a drag has no direction.
    engine::Vec2 direction = length > NoDirection ? drag / length : engine::Vec2();
    const float radius = settings.radius * eventCatcher->canvas()->scaleFactor();
    deviationNormalizedUnclamped = length / radius;
    if (settings.followWhenOutside && deviationNormalizedUnclamped > 1) {
        // Pulls the centre along until the finger is exactly on the rim: with a radius of 80 and a
        // drag of 100 to the right, it moves 20 to the right.
        downPosition = position - direction * radius;
        onDown.Dispatch();
    }
    deviationNormalized = settings.stiff ? 1 : engine::Math::Clamp01(deviationNormalizedUnclamped);
    deviation = radius * deviationNormalized;
    // Limited only after the centre has moved, so the centre follows the finger itself and not the
    // limited direction.
    if (settings.clampAngles) direction = Limited(direction, settings);
    screenDirection = direction * deviationNormalized;
    worldDirection = engine::Math::Euler(settings.rotateScreenToWorld) * engine::Vec3(screenDirection, 0);
}

void JoystickPresenter::Inject(engine::Injector& in) {
    in(controller, agents);
}

// Puts the agents into their idle state before the first press, so they must have been injected by
// now.
void JoystickPresenter::Construct() {
    StopUsing();
    controller->onDown.On(this, &JoystickPresenter::StartUsing);
    controller->onDrag.On(this, &JoystickPresenter::UpdateDirections);
    controller->onUp.On(this, &JoystickPresenter::StopUsing);
}

// Runs again whenever the centre is dragged along, so agents can get several starts before one
// stop.
void JoystickPresenter::StartUsing() {
    for (IJoystickAgent* agent : agents) {
        if (auto* onScreen = dynamic_cast<IJoystickScreenAgent*>(agent))
            onScreen->UpdateJoystickPosition(controller->downPosition);
        agent->JoystickStartUsing();
    }
    UpdateDirections();
}

void JoystickPresenter::StopUsing() {
    for (IJoystickAgent* agent : agents) agent->JoystickStopUsing();
}

// The tests are independent because one agent may implement several of the interfaces. They need
// dynamic_cast, since a virtual base can't be cast down statically. A fixed joystick is chosen by
// downPosition, not by where the finger is now.
void JoystickPresenter::UpdateDirections() {
    for (IJoystickAgent* agent : agents) {
        if (auto* onScreen = dynamic_cast<IJoystickScreenAgent*>(agent))
            onScreen->UpdateJoystickDirection(controller->screenDirection);
        if (auto* inWorld = dynamic_cast<IJoystickWorldAgent*>(agent))
            inWorld->UpdateJoystickDirection(controller->worldDirection);
        auto* fixed = dynamic_cast<IFixedJoystickScreenAgent*>(agent);
        if (!fixed || !fixed->IsPointerInside(controller->downPosition)) continue;
        fixed->UpdateJoystickDirection(controller->screenDirection);
        for (IJoystickAgent* other : agents) {
            auto* steered = dynamic_cast<IFixedJoystickWorldAgent*>(other);
            if (steered && steered->id() == fixed->id()) steered->UpdateJoystickDirection(controller->worldDirection);
        }
    }
}

}  // namespace rollcall
