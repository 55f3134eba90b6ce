#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Looks along its object's forward axis and fills the screen.
// Authored: "fieldOfView" (vertical, degrees), "near", "far", "orthographic", "orthographicSize" (half the height).
//
// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the distance in
// front of the camera, which is negative behind it.
class Camera : public Component {
public:
    void Describe(Fields& f) override;
    void Verify() override;

    // The one that is drawn: of the enabled cameras, the last to be enabled. Null when there is none.
    static Camera* main();

    float fieldOfView() const { return _fieldOfView; }
    void setFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool orthographic() const { return _orthographic; }
    void setOrthographic(bool orthographic) { _orthographic = orthographic; }
    float orthographicSize() const { return _orthographicSize; }
    void setOrthographicSize(float size) { _orthographicSize = size; }
    static float aspect();
    // Added to the distance within which a material fades near the camera.
    float fadeShift() const { return _fadeShift; }
    void setFadeShift(float distance) { _fadeShift = distance; }

    Mat4 worldToCamera() const;
    Mat4 Projection(float aspect) const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    static Vec3 ScreenToViewportPoint(Vec3 screen);
    static Vec3 ViewportToScreenPoint(Vec3 viewport);
    // Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 HalfSizeAt(float distance) const;

    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fadeShift = 0;
};

}  // namespace engine
