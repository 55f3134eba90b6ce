/*
 * Converts world points to canvas positions and tells whether a pointer is over the interface.
 * Both conversions start from the point's place on the screen; one maps it into the rectangle, the
 * other casts a ray back from it to the rectangle's plane. The pointer tests without an argument
 * pass the engine's own EventSystem to the overloads that do the work.
 */
#include "tools/canvas/CanvasUtils.h"

#include "engine/Engine.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace rollcall {

using engine::Vec2;
using engine::Vec3;

Vec3 CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceOverlay(Vec3 worldPosition, const engine::Camera& camera,
                                                                       const engine::RectTransform& rect) {
    return {rect.ScreenToLocal(Vec2(camera.WorldToScreenPoint(worldPosition))), 0};
}

Vec3 CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceCamera(Vec3 worldPosition, const engine::Camera& camera,
                                                                      const engine::RectTransform& parent) {
    const engine::Ray sight = camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(worldPosition)));
    const Vec3 normal = parent.transform().forward();
    const float approach = glm::dot(sight.direction, normal);
    // A line of sight parallel to the plane has no single crossing, and the division below would
    // be by zero.
    if (approach == 0) return Vec3(0);
    // With the plane 10 units ahead along its normal, a sight at 60 degrees to that normal has
    // approach 0.5 and travels 20.
    return sight.At(glm::dot(parent.transform().position() - sight.origin, normal) / approach);
}

bool UiUtils::IsPointerOverSceneObject() {
    return IsPointerOverSceneObject(engine::Service<engine::EventSystem>());
}

bool UiUtils::IsPointerOverSceneObject(const engine::EventSystem& eventSystem) {
    if (IsPointerOverUIObject(eventSystem)) return true;
    const auto touches = engine::Service<engine::Input>().touches();
    // Only the first touch counts, and only in the frame it begins; a finger held down later gives
    // no hit here.
    return !touches.empty() && touches.front().began && eventSystem.Raycast(touches.front().position);
}

bool UiUtils::IsPointerOverUIObject() {
    return IsPointerOverUIObject(engine::Service<engine::EventSystem>());
}

bool UiUtils::IsPointerOverUIObject(const engine::EventSystem& eventSystem) {
    return eventSystem.Raycast(engine::Service<engine::Input>().mousePosition()) != nullptr;
}

}  // namespace rollcall
