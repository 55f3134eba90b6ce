/*
 * Listens to both vehicle signals, next and previous, and passes on just the changes to the
 * configured vehicle: OnChange dispatches onSwitch, whose own listener then invokes the event set
 * in the level.
 */
#include "gameplay/player/VehicleDummySwitchEvent.h"

#include "engine/assets/Fields.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "signals/SignalHub.h"

namespace rollcall {

void VehicleDummySwitchEvent::Describe(engine::Fields& f) {
    f.required("_dummy", _dummy)("_onSwitch", _onSwitch);
}

void VehicleDummySwitchEvent::Construct() {
    onSwitch.On([this] { _onSwitch.Invoke(); });
    hub->Get<GCSgnl::PlayerSignals::NextVehicle>().On(this, &VehicleDummySwitchEvent::OnChange);
    hub->Get<GCSgnl::PlayerSignals::PrevVehicle>().On(this, &VehicleDummySwitchEvent::OnChange);
}

void VehicleDummySwitchEvent::OnChange(VehicleDummy* vehicle) {
    // _dummy is a required field, hence no null test.
    if (_dummy->Equals(vehicle)) onSwitch.Dispatch();
}

}  // namespace rollcall
