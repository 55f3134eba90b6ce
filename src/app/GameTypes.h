#pragma once

#include "engine/assets/TypeRegistry.h"

namespace rollcall {

// Makes the game's components and assets known to the content loader.
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace rollcall
