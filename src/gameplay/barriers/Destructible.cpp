/*
 * Adds the crash switch and the piece templates to a barrier's fields, and finds the Destructible
 * that shares a Glass's object.
 */
#include "gameplay/barriers/Destructible.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/barriers/Barrier.h"

namespace rollcall {

void Destructible::Describe(engine::Fields& f) {
    Barrier::Describe(f);
    f("_canBeCrashed", _canBeCrashed)("_destructed", _destructed);
}

Destructible* Glass::destructible() const {
    return GetComponent<Destructible>();
}

}  // namespace rollcall
