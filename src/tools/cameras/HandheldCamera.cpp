#include "tools/cameras/HandheldCamera.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace rollcall {

void HandheldCamera::Describe(engine::Fields& f) {
    f("targetTime", targetTime)("Smooth", Smooth)("AmplitudeHeight", AmplitudeHeight)("AmplitudeRot", AmplitudeRot);
}

void HandheldCamera::OnStart() {
    DefCamPos = transform().localPosition().y;
    DefCamRot = transform().localEulerAngles().z;
}

void HandheldCamera::OnFrame() {
    const auto& input = engine::Service<engine::Input>();
    const float horizontal = input.Axis(engine::InputAxis::Horizontal);
    const float vertical = input.Axis(engine::InputAxis::Vertical);
    Advance(horizontal != 0 || vertical != 0);
    const float fraction = engine::Time::deltaTime() * Smooth;

    engine::Vec3 position = transform().localPosition();
    position.y = engine::Math::Lerp(position.y, DefCamPos + Progress * AmplitudeHeight, fraction);
    transform().setLocalPosition(position);

    // Angles read back from 0 to 360, so a roll to just below level has to go the short way round.
    const bool sidestepping = std::abs(horizontal) == 1 && vertical == 0;
    engine::Vec3 angles = transform().localEulerAngles();
    angles.z = engine::Math::LerpAngle(angles.z, DefCamRot + (sidestepping ? 0 : Progress * AmplitudeRot), fraction);
    transform().setLocalEulerAngles(angles);
}

void HandheldCamera::Advance(bool walking) {
    if (!walking) {
        Progress = 0;
        PassedStep = 1;
        return;
    }
    Progress += engine::Time::deltaTime() / targetTime * static_cast<float>(PassedStep);
    // Always back towards the middle: a short frame after a long one may still end beyond the turning point.
    if (std::abs(Progress) >= 1) PassedStep = Progress > 0 ? -1 : 1;
}

}  // namespace rollcall
