#pragma once

#include "gameplay/movement/PlayerMoveController.h"

namespace rollcall {

class ISlideX;

// Steers across the track.
class PlayerMoveAxisXController : public PlayerSlideMoveController {
public:
    void Construct() override;
    // In real time.
    void DisableForSec(float sec);

private:
    void ValidateInternal() override;
    void Tick(float dt) override;

    ISlideX* _slideXVehicle = nullptr;
};

}  // namespace rollcall
