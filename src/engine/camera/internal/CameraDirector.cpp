/*
 * Keeps a list of takes, the oldest first. Each Advance adds one when the live camera changes,
 * films them all, drops those that a complete take hides, and blends the rest in order onto the
 * object's transform and Camera.
 */
#include "engine/camera/internal/CameraDirector.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/internal/PhaseList.h"

namespace engine {
namespace {

using Directors = PhaseList<CameraDirector, Step::CameraDirectors>;

Shot Blend(const Shot& from, const Shot& to, float t) {
    return {Math::Lerp(from.position, to.position, t), Math::Slerp(from.rotation, to.rotation, t),
            Math::Lerp(from.fieldOfView, to.fieldOfView, t), Math::Lerp(from.fadeShift, to.fadeShift, t)};
}

}  // namespace

float CameraDirector::Take::weight() const {
    // A blend of 0 is complete at once, and smoothstep never gets two equal edges. Halfway through
    // a blend of 1 the weight is 0.5.
    return elapsed >= blend ? 1 : glm::smoothstep(0.0f, blend, elapsed);
}

void CameraDirector::Verify() {
    if (!GetComponent<Camera>()) throw ContentError("a CameraDirector needs a Camera on its object");
}

void CameraDirector::OnEnable() {
    Service<Directors>().Add(*this);
}

void CameraDirector::OnDisable() {
    Service<Directors>().Remove(*this);
    _takes.clear();
}

void CameraDirector::Advance() {
    VirtualCamera* live = VirtualCamera::Live(scene());
    if (!live) return;
    // A scene that is still being set up has not been seen yet, so there is nothing to blend from.
    if (_takes.empty() || _takes.back().camera.get() != live)
        _takes.push_back({live, _takes.empty() || !_rolling ? 0 : live->blend(), 0, {}});
    // Set after the choice above, which therefore goes by the scene as it was at the last Advance.
    _rolling = !scene().held();

    for (Take& take : _takes) {
        take.elapsed += Time::deltaTime();
        if (take.camera) take.shot = take.camera->Film(Time::deltaTime());
    }
    // The newest complete take hides all before it. There is one to find: the first is added with
    // a blend of 0, and erasing keeps a complete one in front.
    const auto complete = std::find_if(_takes.rbegin(), _takes.rend(), [](const Take& t) { return t.weight() == 1; });
    _takes.erase(_takes.begin(), std::prev(complete.base()));

    Shot shot = _takes.front().shot;
    for (size_t i = 1; i < _takes.size(); ++i) shot = Blend(shot, _takes[i].shot, _takes[i].weight());
    transform().setPosition(shot.position);
    transform().setRotation(shot.rotation);
    auto* camera = GetComponent<Camera>();
    camera->setFieldOfView(shot.fieldOfView);
    camera->setFadeShift(shot.fadeShift);
}

}  // namespace engine
