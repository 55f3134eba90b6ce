#pragma once

#include "engine/scene/Event.h"
#include "framework/base/CoreView.h"
#include "signals/TheSignal.h"

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

class VehicleDummy;

// Placed in a level: raises its event whenever the player climbs or falls to a certain vehicle.
class VehicleDummySwitchEvent : public CoreView {
public:
    void Describe(engine::Fields& f) override;
    void Construct() override;

    TheSignal<> onSwitch;

private:
    void OnChange(VehicleDummy* vehicle);

    VehicleDummy* _dummy = nullptr;
    engine::Event _onSwitch;
};

}  // namespace rollcall
