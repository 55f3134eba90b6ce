/*
 * Ties the three authored names of a group to its fields.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/assets/Fields.h"

namespace engine {

void CanvasGroup::Describe(Fields& f) {
    f("alpha", _alpha)("interactable", _interactable)("blocksRaycasts", _blocksRaycasts);
}

}  // namespace engine
