/*
 * Binds the progress display's slider to its required authored field.
 */
#include "framework/progress/LevelProgressDisplay.h"

#include "engine/assets/Fields.h"

namespace rollcall {

void LevelProgressDisplay::Describe(engine::Fields& f) {
    f.required("_slider", _slider);
}

}  // namespace rollcall
