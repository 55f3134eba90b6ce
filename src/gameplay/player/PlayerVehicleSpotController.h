#pragma once

#include "gameplay/GCController.h"

namespace engine {
class Injector;
class Sequence;
}  // namespace engine

namespace rollcall {

class Character;
class VFXStack;
class VehicleDummySpot;

// Gets a character into a seat: the jump, the pose and the colour. Its tweens carry the character as their id.
class PlayerVehicleSpotController : public GCController {
public:
    void Inject(engine::Injector& in) override;

    void SetToSpotImmediately(VehicleDummySpot* spot, Character* character);
    // With a jump, unless he comes from another seat.
    void SetToSpot(VehicleDummySpot* spot, Character* character, bool isLongJump);
    // Lets him settle in the seat from wherever he is.
    void Set(VehicleDummySpot* spot, Character* character);
    void AppendJumpSeq(VehicleDummySpot* spot, Character* character, const engine::Sequence& seq);

    VFXStack* vfxStack = nullptr;

private:
    void SpawnChangeEffect(Character* character);
};

}  // namespace rollcall
