/*
 * Lists the circle's angle, radius and centre offset as named fields.
 */
#include "tools/scene/RadiusEdgeMover.h"

#include "engine/assets/Fields.h"

namespace rollcall {

void RadiusEdgeMover::Describe(engine::Fields& f) {
    f("angle", angle)("radius", radius)("offset", offset);
}

}  // namespace rollcall
