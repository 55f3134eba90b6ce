#pragma once

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/pointer/EventSystem.h"

namespace engine {
class Camera;
}

namespace rollcall {

namespace CanvasUtils {

// Where a point of the world appears, in the own space of a rectangle on a canvas.
engine::Vec3 ConvertWorldPosToRectTransformWithScreenSpaceOverlay(engine::Vec3 worldPosition,
                                                                  const engine::Camera& camera,
                                                                  const engine::RectTransform& rect);
// Where the camera's line of sight to a point crosses the plane of a rectangle that stands in the world.
engine::Vec3 ConvertWorldPosToRectTransformWithScreenSpaceCamera(engine::Vec3 worldPosition,
                                                                 const engine::Camera& camera,
                                                                 const engine::RectTransform& parent);

}  // namespace CanvasUtils

namespace UiUtils {

// The mouse is over the interface, or the first finger has just come down on it.
bool IsPointerOverSceneObject(const engine::EventSystem& eventSystem = engine::Service<engine::EventSystem>());
// The mouse is over the interface.
bool IsPointerOverUIObject(const engine::EventSystem& eventSystem = engine::Service<engine::EventSystem>());

}  // namespace UiUtils
}  // namespace rollcall
