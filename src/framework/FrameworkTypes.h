/*
 * Declares the one call that adds the framework's types to a registry.
 */
#pragma once

#include "engine/assets/TypeRegistry.h"

namespace rollcall {

void RegisterFrameworkTypes(engine::TypeRegistry& types);

}  // namespace rollcall
