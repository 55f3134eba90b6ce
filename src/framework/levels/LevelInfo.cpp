/*
 * Ties the fields of the level's fact components to the names used in its data; only the sky is
 * marked as required.
 */
#include "framework/levels/LevelInfo.h"

#include "engine/assets/Fields.h"

namespace rollcall {

void LevelBossInfo::Describe(engine::Fields& f) {
    f("_hasBoss", _hasBoss);
}

void LevelId::Describe(engine::Fields& f) {
    f("_guid", _guid);
}

void LevelSeasonInfo::Describe(engine::Fields& f) {
    f("_season", _season);
}

void LevelVisualBounds::Describe(engine::Fields& f) {
    f("_size", _size);
}

void LevelSkybox::Describe(engine::Fields& f) {
    f.required("_skybox", _skybox);
}

}  // namespace rollcall
