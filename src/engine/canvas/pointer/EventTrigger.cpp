/*
 * Ties each of the trigger's events to its authored field name.
 */
#include "engine/canvas/pointer/EventTrigger.h"

#include "engine/assets/Fields.h"

namespace engine {

void EventTrigger::Describe(Fields& f) {
    f("pointerDown", _pointerDown)("pointerUp", _pointerUp)("drag", _drag);
}

}  // namespace engine
