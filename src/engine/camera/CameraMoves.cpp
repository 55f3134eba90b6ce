/*
 * Works out where a camera stands for a moving target, and shakes it. Track turns the target's
 * movement since the last call into a lag on each axis, takes it from the target and adds the
 * offset that framing or following supplies. Shake strays a Shot by sums of sines.
 */
#include "engine/camera/CameraMoves.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

// Exact for a target that moved evenly during the frame, which is why the frame rate does not show.
float Trail(float lag, float moved, float damping, float seconds) {
    if (damping <= 0) return 0;
    // No time has passed to catch up in, so the lag takes the whole movement and the camera stays
    // put.
    if (seconds <= 0) return lag + moved;
    const float kept = std::exp(-seconds / damping);
    // At a steady speed the lag settles at speed times damping: 10 units a second with 0.5 trails
    // by 5.
    return lag * kept + moved / seconds * damping * (1 - kept);
}

// Smooth and without a pattern that the eye could follow, from -1 to 1 on each axis.
Vec3 Wobble(float phase) {
    const float angle = phase * 2 * Math::Pi;
    return 0.65f * glm::sin(angle * Vec3(1.0f, 0.83f, 0.71f) + Vec3(0, 2, 4)) +
           0.35f * glm::sin(angle * Vec3(1.73f, 1.91f, 1.37f) + Vec3(1, 5, 3));
}

}  // namespace

void CameraTracking::Describe(Fields& f) {
    f("damping", _damping);
}

Vec3 CameraTracking::Track(Vec3 target, const Shot& shot, float seconds, bool snap) {
    // The last target is replaced even on a snap, so the next movement counts from here.
    const Vec3 moved = target - std::exchange(_lastTarget, target);
    for (int axis = 0; axis < 3; ++axis)
        _lag[axis] = snap ? 0 : Trail(_lag[axis], moved[axis], _damping[axis], seconds);
    return target - _lag + OffsetFromTarget(shot);
}

float CameraTracking::SteppedBack(const Shot& shot) const {
    return glm::dot(followOffset() - _authoredOffset, shot.rotation * Vec3(0, 0, -1));
}

void CameraFraming::Describe(Fields& f) {
    CameraTracking::Describe(f);
    f("distance", _distance)("screenX", _screenX)("screenY", _screenY)("targetOffset", _targetOffset);
}

Vec3 CameraFraming::OffsetFromTarget(const Shot& shot) const {
    // The height of the view at the target: 11.5 for a distance of 10 and 60 degrees.
    const float height = 2 * _distance * std::tan(shot.fieldOfView / 2 * Math::DegToRad);
    const Vec3 seenAt{(_screenX - 0.5f) * height * Screen::aspect(), (_screenY - 0.5f) * height, _distance};
    return _targetOffset - shot.rotation * seenAt;
}

void CameraFollow::Describe(Fields& f) {
    CameraTracking::Describe(f);
    f("followOffset", _followOffset);
}

void CameraNoise::Describe(Fields& f) {
    f("amplitudeGain", _amplitudeGain)("angles", _angles)("offsets", _offsets)("frequency", _frequency);
}

void CameraNoise::Shake(Shot& shot, float seconds) {
    if (_amplitudeGain == 0) return;
    _phase += seconds * _frequency;
    // Uses the rotation before it is shaken, so it must come first. The negative phase keeps it
    // out of step with the turning.
    shot.position += shot.rotation * (Wobble(-_phase) * _offsets * _amplitudeGain);
    shot.rotation = shot.rotation * Math::Euler(Wobble(_phase) * _angles * _amplitudeGain);
}

}  // namespace engine
