/*
 * Names the animation list and the loop count as fields.
 */
#include "tools/scene/TweenAnimationSequence.h"

#include "engine/assets/Fields.h"

namespace rollcall {

void TweenAnimationSequence::Describe(engine::Fields& f) {
    f("_animations", _animations)("_loops", _loops);
}

}  // namespace rollcall
