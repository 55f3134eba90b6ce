#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {
class Camera;
class EventSystem;
}  // namespace engine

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

// The mouse is over the interface, or the first finger has just come down on it; of the running engine's pointer
// events unless told whose.
bool IsPointerOverSceneObject();
bool IsPointerOverSceneObject(const engine::EventSystem& eventSystem);
// The mouse is over the interface.
bool IsPointerOverUIObject();
bool IsPointerOverUIObject(const engine::EventSystem& eventSystem);

}  // namespace UiUtils
}  // namespace rollcall
