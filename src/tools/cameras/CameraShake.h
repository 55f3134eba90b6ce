#pragma once

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace rollcall {

// Jitters a transform for as long as `shakeDuration` lasts, and otherwise holds it where it was when enabled.
class CameraShake : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    engine::Transform* camTransform = nullptr;  // its own if left out
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;

private:
    void OnCreate() override {
        if (!camTransform) camTransform = &transform();
    }
    void OnEnable() override { originalPos = camTransform->localPosition(); }
    void OnFrame() override {
        if (shakeDuration > 0) {
            camTransform->setLocalPosition(originalPos + engine::Random::InsideUnitSphere() * shakeAmount);
            shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
        } else {
            shakeDuration = 0;
            camTransform->setLocalPosition(originalPos);
        }
    }

    engine::Vec3 originalPos{};
};

}  // namespace rollcall
