#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/base/UpdateMethod.h"

namespace engine {
class Camera;
class Fields;
}  // namespace engine

namespace rollcall {

// Moves its object so that a camera suits the screen, at the moment its "_updateMethod" names.
class CameraFitter : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void UpdateSelf() { UpdateInternal(); }

private:
    virtual void UpdateInternal() {}
    void OnFrame() override { UpdateIf(UpdateMethod::PerFrame); }
    void OnLateFrame() override { UpdateIf(UpdateMethod::PerFrameLate); }
    void OnPhysicsStep() override { UpdateIf(UpdateMethod::PerPhysicsStep); }
    void UpdateIf(UpdateMethod now) {
        if (_updateMethod == now) UpdateInternal();
    }

    UpdateMethod _updateMethod = UpdateMethod::None;
};

// Backs away until a width of the world fits across the picture.
class CameraFitterByWorldWidth : public CameraFitter {
public:
    void Describe(engine::Fields& f) override;

    engine::Camera* cam = nullptr;
    float centerX = 0;
    float width = 6;
    float minWidth = 10;
    float multiplier = 1;
    // As the last fitting left them: how far the camera stands back, and the height of the picture there.
    float distance() const { return _distance; }
    float frustumHeight() const { return _frustumHeight; }

private:
    void UpdateInternal() override;

    float _distance = 0;
    float _frustumHeight = 0;
};

// Moves along Z by the screen's ratio of width to height.
class CameraFitterZByScreenRatio : public CameraFitter {
public:
    void Describe(engine::Fields& f) override;

private:
    void UpdateInternal() override;

    engine::Vec3 _originalPosition;
    float _lowerRatio = 0;
    float _lowerOffsetZ = 0;
    float _upperRatio = 0;
    float _upperOffsetZ = 0;
};

}  // namespace rollcall
