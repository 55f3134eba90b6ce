/*
 * Ties the bonus collection's references to its asset field `_levelsRef`.
 */
#include "framework/levels/LevelsCollection.h"

#include "engine/assets/Fields.h"

namespace rollcall {

void BonusLevelsCollection::Describe(engine::Fields& f) {
    f("_levelsRef", _levelsRef);
}

}  // namespace rollcall
