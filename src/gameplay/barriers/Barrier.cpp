/*
 * Keeps the state that obstacles share: the price in characters, the label that shows it, and the
 * flags for broken and disabled. Changing the price redraws the label.
 */
#include "gameplay/barriers/Barrier.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/canvas/Text3D.h"
#include "engine/physics/Collider.h"

namespace rollcall {

void Barrier::Describe(engine::Fields& f) {
    f("_txtSacrificeAmount", _txtSacrificeAmount)("_colliders", _colliders).required("_sensor", _sensor);
    f("_sacrificeAmount", _sacrificeAmount)("_disableWhenBrake", _disableWhenBrake);
}

void Barrier::ValidateInternal() {
    if (_txtSacrificeAmount) _txtSacrificeAmount->setText(fmt::format("-{}", _sacrificeAmount));
}

void Barrier::SetSacrificeAmount(int value) {
    _sacrificeAmount = value;
    ValidateInternal();
}

// Leaves the sensor and the colliders on and does not fire onDestroy; those are up to the caller.
void Barrier::Brake() {
    if (_txtSacrificeAmount) _txtSacrificeAmount->object().SetActive(false);
    broken = true;
}

void Barrier::Disable() {
    if (disabled) return;
    disabled = true;
    DisableInternal();
}

void Barrier::DisableInternal() {
    _sensor->object().SetActive(false);
    for (engine::Collider* collider : _colliders) collider->setEnabled(false);
}

}  // namespace rollcall
