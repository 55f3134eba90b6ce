/*
 * Declares the function that adds the render types to a TypeRegistry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
