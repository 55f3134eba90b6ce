/*
 * Places a canvas element over a world point or a followed object. The setters go through Validate
 * to Place(0), which jumps to the target. The frame callbacks go through StepIf, which lets only
 * the step named by updateMethod call Place with the elapsed time, and so eases. KeepOnScreen
 * limits the target to the chosen edges.
 */
#include "framework/popups/WorldSpaceToCanvasSpace.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/base/UpdateMethod.h"

namespace rollcall {

void WorldSpaceToCanvasSpace::Describe(engine::Fields& f) {
    f("_worldPosition", _worldPosition)("_followWorldObject", _followWorldObject);
    f("offset", offset)("offsetWorld", offsetWorld)("borders", borders)("bordersOffset", bordersOffset);
    f("applyBorderToSize", applyBorderToSize)("updateMethod", updateMethod);
}

void WorldSpaceToCanvasSpace::setWorldPosition(engine::Vec3 position) {
    _worldPosition = position;
    Validate();
}

void WorldSpaceToCanvasSpace::setFollowWorldObject(engine::Transform* target) {
    _followWorldObject = target;
    Validate();
}

engine::Camera* WorldSpaceToCanvasSpace::camera() const {
    // A camera that was set but has since been destroyed gives way to the main one.
    return engine::IsAlive(_camera) ? _camera : engine::Camera::main();
}

void WorldSpaceToCanvasSpace::StepIf(UpdateMethod now) {
    if (updateMethod == now) Place(engine::Time::deltaTime());
}

void WorldSpaceToCanvasSpace::Place(float seconds) {
    if (!camera() || !GetComponentInParent<engine::Canvas>()) return;
    // Once the followed object is destroyed, the stored point takes over.
    const engine::Vec3 world =
        (engine::IsAlive(_followWorldObject) ? _followWorldObject->position() : _worldPosition) + offsetWorld;
    const engine::Vec3 screen = camera()->WorldToScreenPoint(world);
    // Behind the camera the depth is negative and the point is negated: (300, 200, -5) becomes
    // (-300, -200), off the lower left, before the offset is added.
    const engine::Vec3 target(KeepOnScreen(engine::Vec2(screen.z < 0 ? -screen : screen) + offset), 0);
    constexpr float Response = 10;
    // A step of 0.02 s covers a fifth of the gap. Zero seconds would cover none of it, so that
    // case takes the target itself.
    transform().setPosition(seconds > 0 ? engine::Math::Lerp(transform().position(), target, seconds * Response)
                                        : target);
}

engine::Vec2 WorldSpaceToCanvasSpace::KeepOnScreen(engine::Vec2 point) const {
    const auto keepsFrom = [this](Borders edge) { return (static_cast<int>(borders) & static_cast<int>(edge)) != 0; };
    const engine::RectTransform& rect = engine::RectTransform::Of(object());
    const engine::Vec2 size = applyBorderToSize ? rect.size() * engine::Vec2(transform().worldScale()) : engine::Vec2();
    // The limits apply to the pivot. With a width of 100, a pivot of 0.5 and an offset of 10, x
    // runs from 60 to 1020 on a screen 1080 wide.
    const engine::Vec2 lowest = bordersOffset + size * rect.pivot();
    const engine::Vec2 highest = engine::Vec2(engine::Screen::size()) - bordersOffset - size * (1.0f - rect.pivot());
    if (keepsFrom(Borders::Bottom)) point.y = std::max(point.y, lowest.y);
    // Top is applied after Bottom, and Right after Left, so they win when the element does not fit
    // between.
    if (keepsFrom(Borders::Top)) point.y = std::min(point.y, highest.y);
    if (keepsFrom(Borders::Left)) point.x = std::max(point.x, lowest.x);
    if (keepsFrom(Borders::Right)) point.x = std::min(point.x, highest.x);
    return point;
}

}  // namespace rollcall
