/*
 * Describes the authored update moment; subclasses that override Describe call this first.
 */
#include "ui/behaviours/TinyBehaviour.h"

#include "engine/assets/Fields.h"

namespace rollcall {

void TinyBehaviourUpdate::Describe(engine::Fields& f) {
    f("_updateMethod", _updateMethod);
}

}  // namespace rollcall
