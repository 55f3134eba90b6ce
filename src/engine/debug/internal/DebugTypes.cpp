/*
 * Adds ConsoleWindow to the type registry that the caller passes in.
 */
#include "engine/debug/internal/DebugTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/debug/ConsoleWindow.h"

namespace engine {

void RegisterDebugTypes(TypeRegistry& types) {
    types.Add<ConsoleWindow>();
}

}  // namespace engine
