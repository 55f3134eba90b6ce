#pragma once

#include "framework/base/Controllers.h"

namespace engine {
class CameraNoise;
class Injector;
class VirtualCamera;
}  // namespace engine

namespace rollcall {

// Keeps one virtual camera switched on.
class VirtualCameraController : public InSceneController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override { _active = main; }

    void SetActive(engine::VirtualCamera* vCam);
    void SetActiveMain() { SetActive(main); }

    engine::VirtualCamera* main = nullptr;

private:
    engine::VirtualCamera* _active = nullptr;
};

// Shakes the main virtual camera.
class VCamMainShakeController : public CoreController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    // At full strength at once, then dying away; it takes the place of a running shake.
    void Shake(float intensity, float time);

    VirtualCameraController* virtualCameraController = nullptr;

private:
    engine::CameraNoise* _noise = nullptr;
};

}  // namespace rollcall
