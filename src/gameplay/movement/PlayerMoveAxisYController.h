#pragma once

#include "gameplay/movement/PlayerMoveController.h"

namespace rollcall {

class IAirVehicle;
class ISlideY;

// Steers a flier up and down within its band, and gives every other vehicle back to gravity.
class PlayerMoveAxisYController : public PlayerSlideMoveController {
public:
    void Construct() override;

private:
    void ValidateInternal() override;
    void Tick(float dt) override;

    IAirVehicle* _airVehicle = nullptr;
    ISlideY* _slideYVehicle = nullptr;
};

}  // namespace rollcall
