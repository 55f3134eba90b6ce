/*
 * Keeps track of who sits in one seat; taking and leaving it share a single path that stores the
 * character and then signals the change.
 */
#include "gameplay/vehicles/VehicleDummySpot.h"

#include "engine/assets/Fields.h"
#include "engine/core/Object.h"
#include "gameplay/characters/Character.h"
#include "gameplay/settings/CharacterSettings.h"

namespace rollcall {

void VehicleDummySpot::Describe(engine::Fields& f) {
    f.required("_animationTrigger", _animationTrigger)("_changeColor", _changeColor)("_color", _color);
}

// The pose is played on a character made from the settings' template, whichever vehicle he boards.
void VehicleDummySpot::Verify() {
    const CharacterSettings* settings = CharacterSettings::def();
    if (settings && settings->characterTemplate) settings->characterTemplate->VerifyClip(_animationTrigger);
}

void VehicleDummySpot::Activate(Character* occupant) {
    // Stored before the signal goes out, so a listener that asks the seat already sees the new
    // occupant, or null once it is vacated.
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
