/*
 * Turns two-finger touches into camera movement and zoom. Verify insists on a Camera, which
 * OnStart then stores along with its starting size and field of view as the limits for zooming
 * out. In each frame with exactly two touches, Pan runs first, with the size left by the last
 * frame, and Zoom follows.
 */
#include "tools/cameras/PanAndZoom.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace rollcall {

using engine::Vec2;

namespace {

constexpr float SmallestView = 0.1f;
constexpr float WidestFieldOfView = 179.9f;

float Zoomed(float size, float change, float maximum) {
    // A step beyond the maximum is refused whole, not cut short: size 9 with change 2 and maximum
    // 10 stays 9. Below, the result stops at SmallestView.
    return std::max(size + change <= maximum ? size + change : size, SmallestView);
}

}  // namespace

void PanAndZoom::Describe(engine::Fields& f) {
    f("perspectiveZoomSpeed", perspectiveZoomSpeed)("orthoZoomSpeed", orthoZoomSpeed);
}

void PanAndZoom::Verify() {
    if (!GetComponent<engine::Camera>()) throw engine::ContentError("needs a Camera on its object");
}

void PanAndZoom::OnStart() {
    _camera = GetComponent<engine::Camera>();
    maximumOrthoSize = _camera->orthographicSize();
    maximumFOVSize = _camera->fieldOfView();
    engine::Log::Info("[PanAndZoom] Largest size {}, largest field of view {}", maximumOrthoSize, maximumFOVSize);
}

void PanAndZoom::OnFrame() {
    const auto touches = engine::Service<engine::Input>().touches();
    if (touches.size() != 2) return;

    const engine::Touch& a = touches[0];
    const engine::Touch& b = touches[1];
    Pan((a.position + b.position) / 2.0f, a.began || b.began);
    // Old distance minus new, so spreading fingers gives a negative value and a smaller view: from
    // 200 to 220 pixels is -20, or -5 after the default speed.
    Zoom(glm::distance(a.position - a.delta, b.position - b.delta) - glm::distance(a.position, b.position));
}

void PanAndZoom::Pan(Vec2 midpoint, bool began) {
    // orthographicSize is half the view's height: size 5 on a screen 1000 pixels high gives 0.01
    // units per pixel.
    const float unitsPerPixel = _camera->orthographicSize() / (static_cast<float>(engine::Screen::height()) / 2);
    const Vec2 fromCenter = midpoint - Vec2(engine::Screen::size() / 2);
    if (began) {
        initialMidpoint = fromCenter;
        initialSceenMidPoint = Vec2(transform().position()) + unitsPerPixel * initialMidpoint;
    }
    // Measured from the point held at the start, not from the last frame, so errors don't add up.
    // The camera moves against the fingers, which keeps that point under them.
    transform().setPosition({initialSceenMidPoint - unitsPerPixel * fromCenter, 0});
}

void PanAndZoom::Zoom(float pinch) {
    if (_camera->orthographic()) {
        _camera->setOrthographicSize(Zoomed(_camera->orthographicSize(), pinch * orthoZoomSpeed, maximumOrthoSize));
    } else {
        const float zoomed = Zoomed(_camera->fieldOfView(), pinch * perspectiveZoomSpeed, maximumFOVSize);
        _camera->setFieldOfView(std::min(zoomed, WidestFieldOfView));
    }
}

}  // namespace rollcall
