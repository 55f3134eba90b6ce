#pragma once

#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "framework/base/CoreView.h"

namespace engine {
class CameraFraming;
class CameraTracking;
class Fields;
class Transform;
}  // namespace engine

namespace rollcall {

// A camera rig that blends between two settings by the screen's ratio of width to height.
class ScreenRatioRig : public CoreView {
public:
    void Describe(engine::Fields& f) override;

protected:
    template <class T>
    T ByRatio(const T& lower, const T& upper) const {
        return engine::Math::Lerp(lower, upper,
                                  engine::Math::InverseLerp(_lowerRatio, _upperRatio, engine::Screen::aspect()));
    }

private:
    float _lowerRatio = 0;
    float _upperRatio = 0;
};

// Trails a positioner, nearer or further along its own forward axis.
class VCamController : public ScreenRatioRig {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnPhysicsStep() override;

    float _lowerZ = 0;
    float _upperZ = 0;
    float _followSpeed = 10;
    engine::Transform* _vcamPositioner = nullptr;
};

// Beside a virtual camera: sets its distance and where on the screen its target stands.
class VCamController2 : public ScreenRatioRig {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;

private:
    void OnPhysicsStep() override;

    float _lowerCamDistance = 0;
    float _lowerScreenX = 0;
    float _upperCamDistance = 0;
    float _upperScreenX = 0;
    engine::CameraFraming* _framing = nullptr;  // the camera's own, looked up on the first step and kept
};

// Sets a virtual camera's follow offset: for a framed camera, how far the point that it frames is from the target.
class VCamController3 : public ScreenRatioRig {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnPhysicsStep() override;

    engine::Vec3 _lowerFollowOffset;
    engine::Vec3 _upperFollowOffset;
    engine::CameraTracking* _virtualCamera = nullptr;
};

// Beside the main virtual camera: leaves it where it is once the level is lost.
class VCamMain : public CoreView {
public:
    void Construct() override;
};

}  // namespace rollcall
