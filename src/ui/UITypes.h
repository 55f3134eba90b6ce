#pragma once

#include "engine/assets/TypeRegistry.h"

namespace rollcall {

// The windows, offers, settings, step displays and widgets.
void RegisterUITypes(engine::TypeRegistry& types);

}  // namespace rollcall
