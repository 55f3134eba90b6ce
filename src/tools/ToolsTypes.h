/*
 * Declares the function that adds the tool types to a registry.
 */
#pragma once

#include "engine/assets/TypeRegistry.h"

namespace rollcall {

void RegisterToolsTypes(engine::TypeRegistry& types);

}  // namespace rollcall
