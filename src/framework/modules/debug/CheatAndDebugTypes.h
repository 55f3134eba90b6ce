/*
 * Declares the one call that registers the debug module's types.
 */
#pragma once

#include "engine/assets/TypeRegistry.h"

namespace rollcall {

void RegisterCheatAndDebugTypes(engine::TypeRegistry& types);

}  // namespace rollcall
