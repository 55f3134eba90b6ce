/*
 * Keeps the enabled cameras in the render world's list and converts points between world, viewport
 * and screen. Screen conversions go through viewport space, and both directions between viewport
 * and world rest on `HalfSizeAt`, so they undo each other in front of the camera. They use the
 * screen's aspect, whereas `Projection` takes the aspect of whatever is drawn into.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Camera::Describe(Fields& f) {
    f("fieldOfView", _fieldOfView)("near", _near)("far", _far);
    f("orthographic", _orthographic)("orthographicSize", _orthographicSize);
}

void Camera::Verify() {
    if (_near <= 0 || _far <= _near) throw ContentError("a camera needs 0 < near < far");
    if (_fieldOfView <= 0 || _fieldOfView >= 180) throw ContentError("a field of view lies between 0 and 180");
}

Camera* Camera::main() {
    const auto& cameras = Service<RenderWorld>().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() {
    Service<RenderWorld>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // Erases from any place in the list, so when the main camera goes, the one enabled before it
    // takes over.
    std::erase(Service<RenderWorld>().cameras, this);
}

float Camera::aspect() {
    return Screen::aspect();
}

Mat4 Camera::worldToCamera() const {
    // The translation acts first, then the inverse rotation. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform().rotation())), -transform().position());
}

Mat4 Camera::Projection(float aspect) const {
    if (!_orthographic) return glm::perspectiveLH_NO(_fieldOfView * Math::DegToRad, aspect, _near, _far);
    const Vec2 half = Vec2(aspect, 1) * _orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
}

Vec2 Camera::HalfSizeAt(float distance) const {
    // In perspective the view widens with distance: 60 degrees at distance 10 gives 10 * tan(30°),
    // about 5.77. An orthographic view is equally high everywhere.
    const float height = _orthographic ? _orthographicSize : distance * std::tan(_fieldOfView * Math::DegToRad / 2);
    return {height * aspect(), height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = worldToCamera() * Vec4(world, 1);
    const Vec2 half = HalfSizeAt(local.z);
    // A point level with the lens has no place on the screen.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // The z is depth along the forward axis, not the length of the line to the point.
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) {
    return screen / Vec3(Screen::size(), 1);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) {
    return viewport * Vec3(Screen::size(), 1);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Two depths under the same pixel give the direction for both projections: perspective rays
    // spread out, orthographic ones stay parallel to the forward axis.
    const Vec3 origin = ScreenToWorldPoint({screen, _near});
    return {origin, Math::Normalized(ScreenToWorldPoint({screen, _far}) - origin)};
}

}  // namespace engine
