#pragma once

#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"

namespace engine {
class CameraFraming;
class Injector;
class VirtualCamera;
}  // namespace engine

namespace rollcall {

class BonusLevelsModel;
class VehicleDummy;
class VirtualCameraController;

// Pulls the main camera back for bigger vehicles, and starts a bonus level on a camera of its own.
class CameraController : public GCController, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Initialize() override;
    void ValidateDistance(VehicleDummy* dummy);

    VirtualCameraController* virtualCameraController = nullptr;
    BonusLevelsModel* bonusLevelsModel = nullptr;
    engine::VirtualCamera* bonusStart = nullptr;

private:
    engine::CameraFraming* _framing = nullptr;
    float _originalCamDst = 0;
};

}  // namespace rollcall
