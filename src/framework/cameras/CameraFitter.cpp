/*
 * Places an object by the shape of the screen, in one of two ways: far enough back for a world
 * width to fit, or shifted along Z by the aspect ratio. The base class picks the moment, and with
 * UpdateMethod::None only UpdateSelf moves the object. Each fitting starts from the authored
 * values, so repeated runs do not add up.
 */
#include "framework/cameras/CameraFitter.h"

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace rollcall {

void CameraFitter::Describe(engine::Fields& f) {
    f("_updateMethod", _updateMethod);
}

void CameraFitterByWorldWidth::Describe(engine::Fields& f) {
    CameraFitter::Describe(f);
    f.required("cam", cam)("centerX", centerX)("width", width)("minWidth", minWidth)("multiplier", multiplier);
}

void CameraFitterByWorldWidth::UpdateInternal() {
    // Every camera fills the screen, so its aspect is the screen's.
    _frustumHeight = std::max(width, minWidth) * multiplier / engine::Camera::aspect();
    // With a width of 10, an aspect of 0.5 and a field of view of 60 degrees, the picture is 20
    // high and the camera stands about 17.3 back.
    _distance = _frustumHeight * 0.5f / std::tan(cam->fieldOfView() * 0.5f * engine::Math::DegToRad);
    // Steps back along the object's own forward axis, so its rotation stays and the point at
    // centerX remains in the middle.
    transform().setPosition(engine::Right * centerX - transform().forward() * _distance);
}

void CameraFitterZByScreenRatio::Describe(engine::Fields& f) {
    CameraFitter::Describe(f);
    f("_originalPosition", _originalPosition)("_lowerRatio", _lowerRatio)("_lowerOffsetZ", _lowerOffsetZ);
    f("_upperRatio", _upperRatio)("_upperOffsetZ", _upperOffsetZ);
}

void CameraFitterZByScreenRatio::UpdateInternal() {
    const float offset =
        engine::Math::Remap(engine::Screen::aspect(), _lowerRatio, _upperRatio, _lowerOffsetZ, _upperOffsetZ);
    transform().setLocalPosition(_originalPosition + engine::Forward * offset);
}

}  // namespace rollcall
