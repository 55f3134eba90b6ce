/*
 * Declares the controller that answers the touch signals and also lends two of its steps to the
 * missile code. Inject fills the pointers below, which are null until then, and Construct
 * subscribes the handlers that use them.
 */
#pragma once

#include "gameplay/GCController.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class Barrier;
class Brick;
class DestructibleCrashController;
class GCGameConfigs;
class PlayerCaptureController;
class PlayerKillController;
class PlayerMoveAxisXController;
class SlowMotionController;
class VCamMainShakeController;
class VFXStack;

// What the vehicle's nose runs into: bricks, which fly, and barriers, which cost their number or everyone.
class PlayerRamController : public GCController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    void OnTouchBarrier(Barrier* barrier);
    // Does nothing for null. Otherwise it also disables the barriers linked to this one.
    void SetBarrierBroken(Barrier* barrier);
    // Public because a missile's explosion ends with the same shake and slow motion as a ram.
    void ShakeAndSlowMo();

    GCGameConfigs* gameConfigs = nullptr;
    VFXStack* vfxStack = nullptr;
    PlayerCaptureController* captureController = nullptr;
    PlayerMoveAxisXController* moveAxisXController = nullptr;
    PlayerKillController* killController = nullptr;
    VCamMainShakeController* shakeController = nullptr;
    SlowMotionController* slowMotionController = nullptr;
    DestructibleCrashController* destructibleCrashController = nullptr;

private:
    void OnTouchBrick(Brick* brick);
};

}  // namespace rollcall
