/*
 * Declares the one call that registers the small behaviour components.
 */
#pragma once

#include "engine/assets/TypeRegistry.h"

namespace rollcall {

void RegisterBehaviourTypes(engine::TypeRegistry& types);

}  // namespace rollcall
