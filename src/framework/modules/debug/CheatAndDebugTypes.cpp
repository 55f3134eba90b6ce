/*
 * Registers the debug module's settings and components with the engine's type registry, all in a
 * single Add call.
 */
#include "framework/modules/debug/CheatAndDebugTypes.h"

#include "framework/modules/debug/ActionPattern.h"
#include "framework/modules/debug/CheatAndDebugSettings.h"
#include "framework/modules/debug/DebugAids.h"

namespace rollcall {

void RegisterCheatAndDebugTypes(engine::TypeRegistry& types) {
    types.Add<CheatAndDebugSettings, DoubleButtons, FPSDisplay, DebugPanel, DebugDrawer>();
}

}  // namespace rollcall
