#pragma once

#include "gameplay/GCController.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class PlayerKillController;
class Trap;
class VFXStack;

// A trap takes one character, once.
class PlayerTrapController : public GCController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    PlayerKillController* killController = nullptr;
    VFXStack* vfxStack = nullptr;

private:
    void OnTouchTrap(Trap* trap);
};

}  // namespace rollcall
