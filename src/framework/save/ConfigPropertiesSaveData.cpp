/*
 * Stores the override map under the single field "_configs" and instantiates the JSON conversions
 * that the header declares extern.
 */
#include "framework/save/ConfigPropertiesSaveData.h"

#include "engine/assets/Fields.h"

namespace rollcall {

void ConfigPropertiesRecord::Describe(engine::Fields& f) {
    f("_configs", _configs);
}

}  // namespace rollcall

template engine::Json engine::ToJson(const rollcall::ConfigPropertiesRecord&);
template void engine::FromJson(rollcall::ConfigPropertiesRecord&, const engine::Json&, std::string_view);
