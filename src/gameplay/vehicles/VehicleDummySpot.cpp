#include "gameplay/vehicles/VehicleDummySpot.h"

#include "engine/assets/Fields.h"
#include "engine/core/Object.h"
#include "gameplay/characters/Character.h"

namespace rollcall {

void VehicleDummySpot::Describe(engine::Fields& f) {
    f.required("_animationTrigger", _animationTrigger)("_changeColor", _changeColor)("_color", _color);
}

void VehicleDummySpot::Activate(Character* occupant) {
    _character = occupant;
    onChangeActivation.Dispatch(this);
}

void VehicleDummySpot::Deactivate() {
    Activate(nullptr);
}

Character* VehicleDummySpot::character() const {
    return engine::IsAlive(_character) ? _character : nullptr;
}

}  // namespace rollcall
