/*
 * Adds the start flag and the duration to the fields Wobbler describes.
 */
#include "ui/behaviours/WobbleAnimation.h"

#include "engine/assets/Fields.h"

namespace rollcall {

void WobbleAnimation::Describe(engine::Fields& f) {
    Wobbler::Describe(f);
    f("playAtStart", playAtStart)("duration", duration);
}

}  // namespace rollcall
