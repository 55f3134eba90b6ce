/*
 * Keeps a shared list of enabled cameras, picks the live one from it, and films shots. Film works
 * in a fixed order: track the followed target, turn to the looked-at one, work out the fade shift,
 * then shake.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/camera/CameraMoves.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct EnabledCameras {
    std::vector<VirtualCamera*> cameras;
};

}  // namespace

void VirtualCamera::Describe(Fields& f) {
    f("follow", _follow)("lookAt", _lookAt)("lookAtOffset", _lookAtOffset);
    f("priority", _priority)("fieldOfView", _fieldOfView)("blend", _blend);
}

VirtualCamera* VirtualCamera::Live(const Scene& scene) {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Service<EnabledCameras>().cameras) {
        // The list is in order of enabling, so >= lets the later of two equals win.
        if (&camera->scene() == &scene && (!live || camera->_priority >= live->_priority)) live = camera;
    }
    return live;
}

Shot VirtualCamera::Film(float seconds) {
    // A frame missed counts as a fresh start; the initial -2 makes that true even in frame 0, as 0
    // > -1.
    const bool resumed = Time::frameCount() > _filmedInFrame + 1;
    if (Time::frameCount() == _filmedInFrame) seconds = 0;  // it is in more than one take of a blend
    _filmedInFrame = Time::frameCount();

    Shot shot{transform().position(), transform().rotation(), fieldOfView()};
    if (auto* tracking = GetComponent<CameraTracking>(); tracking && follow()) {
        shot.position = tracking->Track(follow()->position(), shot, seconds, resumed || !_wasFollowing);
        transform().setPosition(shot.position);
    }
    _wasFollowing = follow() != nullptr;
    if (lookAt()) {
        shot.rotation = Math::LookRotation(lookAt()->position() + _lookAtOffset - shot.position);
        transform().setRotation(shot.rotation);
    }
    if (auto* tracking = GetComponent<CameraTracking>()) shot.fadeShift = tracking->SteppedBack(shot);
    // The shaken shot is not written back to the transform, so the next frame starts from the
    // unshaken place.
    if (auto* noise = GetComponent<CameraNoise>()) noise->Shake(shot, seconds);
    return shot;
}

void VirtualCamera::OnEnable() {
    Service<EnabledCameras>().cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Service<EnabledCameras>().cameras, this);
}

}  // namespace engine
