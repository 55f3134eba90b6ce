/*
 * Declares the function that enters the debug components in a TypeRegistry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterDebugTypes(TypeRegistry& types);

}  // namespace engine
