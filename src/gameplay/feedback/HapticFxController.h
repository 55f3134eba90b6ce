#pragma once

#include "gameplay/GCController.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class IHapticService;

// Lets the player feel the run's events.
class HapticFxController : public GCController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    IHapticService* hapticService = nullptr;
};

}  // namespace rollcall
