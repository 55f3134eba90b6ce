#pragma once

#include "engine/camera/VirtualCamera.h"

namespace engine {

// Places the VirtualCamera of its object by the target that it follows.
// Authored: "damping", the seconds by which it trails the target along each world axis, at any frame rate.
class CameraTracking : public Component {
public:
    void Describe(Fields& f) override;

    // With `snap` it forgets where the target has been.
    Vec3 Track(Vec3 target, const Shot& shot, float seconds, bool snap);

    // What the camera and whatever it aims at are moved by, from where the target alone would put them.
    virtual Vec3 followOffset() const = 0;
    virtual void setFollowOffset(Vec3 offset) = 0;
    // How far the follow offset has moved the camera back along its view from where its content put it.
    float SteppedBack(const Shot& shot) const;

protected:
    void OnCreate() override { _authoredOffset = followOffset(); }

private:
    virtual Vec3 OffsetFromTarget(const Shot& shot) const = 0;

    Vec3 _authoredOffset;

    Vec3 _damping;
    Vec3 _lastTarget;
    Vec3 _lag;
};

// Keeps the camera's rotation, and the target at a distance in front of it and at one place on the screen.
// Authored: "distance", "screenX" and "screenY" (0 to 1, from the bottom left), "targetOffset" (in world space): the
// point framed is that far from the target, and it is the follow offset. An offset back along the line from the
// camera to the target's place on the screen moves the camera away without moving the target on the screen.
class CameraFraming final : public CameraTracking {
public:
    void Describe(Fields& f) override;

    float distance() const { return _distance; }
    void setDistance(float distance) { _distance = distance; }
    float screenX() const { return _screenX; }
    void setScreenX(float x) { _screenX = x; }
    Vec3 followOffset() const override { return _targetOffset; }
    void setFollowOffset(Vec3 offset) override { _targetOffset = offset; }

private:
    Vec3 OffsetFromTarget(const Shot& shot) const override;

    float _distance = 10;
    float _screenX = 0.5f;
    float _screenY = 0.5f;
    Vec3 _targetOffset;
};

// Keeps the camera at an offset from the target, in world space. Authored: "followOffset".
class CameraFollow final : public CameraTracking {
public:
    void Describe(Fields& f) override;

    Vec3 followOffset() const override { return _followOffset; }
    void setFollowOffset(Vec3 offset) override { _followOffset = offset; }

private:
    Vec3 OffsetFromTarget(const Shot&) const override { return _followOffset; }

    Vec3 _followOffset{0, 0, -10};
};

// Shakes the picture of the VirtualCamera of its object; the object itself stays calm.
// Authored: "amplitudeGain", "angles" and "offsets" (the furthest it strays at a gain of 1), "frequency" (per second).
class CameraNoise final : public Component {
public:
    void Describe(Fields& f) override;

    float amplitudeGain() const { return _amplitudeGain; }
    void setAmplitudeGain(float gain) { _amplitudeGain = gain; }

    void Shake(Shot& shot, float seconds);

private:
    float _amplitudeGain = 0;
    Vec3 _angles{0.2f, 0.2f, 0.2f};
    Vec3 _offsets;
    float _frequency = 12;
    float _phase = 0;
};

}  // namespace engine
