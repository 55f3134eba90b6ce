/*
 * Declares the one call that registers the currency view components.
 */
#pragma once

#include "engine/assets/TypeRegistry.h"

namespace rollcall {

void RegisterCurrencyTypes(engine::TypeRegistry& types);

}  // namespace rollcall
