#pragma once

#include "engine/scene/Component.h"

namespace rollcall {

// Bobs and rolls a camera like a walker's while the movement keys are held.
class HandheldCamera : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    float targetTime = 0.2f;  // from rest to one end of the swing
    float Smooth = 10;
    float AmplitudeHeight = 0.1f;
    float AmplitudeRot = 1.5f;

private:
    void OnStart() override;
    void OnFrame() override;
    void Advance(bool walking);

    float Progress = 0;
    int PassedStep = 1;
    float DefCamPos = 0;
    float DefCamRot = 0;
};

}  // namespace rollcall
