/*
 * Declares the function that adds the sound types to a registry.
 */
#pragma once

#include "engine/assets/TypeRegistry.h"

namespace rollcall {

void RegisterSoundTypes(engine::TypeRegistry& types);

}  // namespace rollcall
