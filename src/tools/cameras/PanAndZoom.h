#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace rollcall {

// Two fingers pan and pinch the camera on its object, which never zooms out further than it started.
class PanAndZoom : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;

    float perspectiveZoomSpeed = 0.25f;
    float orthoZoomSpeed = 0.25f;

private:
    void OnStart() override;
    void OnFrame() override;
    void Pan(engine::Vec2 midpoint, bool began);
    void Zoom(float pinch);

    engine::Camera* _camera = nullptr;
    engine::Vec2 initialMidpoint{};
    engine::Vec2 initialSceenMidPoint{};
    float maximumOrthoSize = 0;
    float maximumFOVSize = 0;
};

}  // namespace rollcall
