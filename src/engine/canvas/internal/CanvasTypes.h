/*
 * Declares the function that adds the canvas types to a TypeRegistry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterCanvasTypes(TypeRegistry& types);

}  // namespace engine
