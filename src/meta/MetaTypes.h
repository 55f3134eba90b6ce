/*
 * Declares the one call that registers the meta components.
 */
#pragma once

#include "engine/assets/TypeRegistry.h"

namespace rollcall {

void RegisterMetaTypes(engine::TypeRegistry& types);

}  // namespace rollcall
