#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace rollcall::TransformExtensions {

// All in local space.
void Reset(engine::Transform& transform);
void ResetPosition(engine::Transform& transform);
void ResetRotation(engine::Transform& transform);
void ResetScale(engine::Transform& transform);

// Last to first. The children stay in the hierarchy until the end of the frame.
void DestroyAllChildren(engine::Transform& transform, int startFrom = 0);
void DestroyAllChildren(engine::Transform& transform, const engine::SceneObject& except);
void DestroyAllChildren(engine::Transform& transform, std::span<const engine::SceneObject* const> except);

// Only children that have a T.
template <std::derived_from<engine::Component> T>
void DestroyAllChildren(engine::Transform& transform, const std::vector<T*>& except) {
    std::vector<const engine::SceneObject*> spared;
    for (const engine::Transform* child : transform.children()) {
        T* component = child->GetComponent<T>();
        if (!component || std::ranges::find(except, component) != except.end()) spared.push_back(&child->object());
    }
    DestroyAllChildren(transform, spared);
}

// Last to first; each stays where it is in the world.
void MoveAllChildren(engine::Transform& transform, engine::Transform* newParent);

// The direct children with that name or, with `contains`, with it as a part of theirs.
std::vector<engine::Transform*> FindAll(const engine::Transform& transform, std::string_view name,
                                        bool contains = false);

// The box around the active renderers at and below the transform, as if it stood unrotated at the origin. Zero when
// there are none.
engine::Bounds CalculateBounds(engine::Transform& transform, std::span<engine::Renderer* const> except = {});
// Starts from the origin and, for each in turn, takes in its unrotated renderers and shifts back by its position.
engine::Bounds CalculateBounds(std::span<engine::Transform* const> transforms);
// The world box around the transform's position and its renderers.
engine::Bounds CalculateBoundsWithTransforms(const engine::Transform& transform);

// The children stay where they are in the world.
void PivotTo(engine::Transform& transform, engine::Vec3 position);
void MovePivotToBoundsCenter(engine::Transform& transform);

// Faces the way the camera faces.
void BillboardView(engine::Transform& transform, const engine::Camera& camera);

// The pivot is in the parent's space.
void ScaleAroundRelative(engine::Transform& target, engine::Vec3 pivot, engine::Vec3 factor);
void ScaleAround(engine::Transform& target, engine::Vec3 pivot, engine::Vec3 newScale);

}  // namespace rollcall::TransformExtensions
