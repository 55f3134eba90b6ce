#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "framework/modules/debug/CheatAndDebugTypes.h"
#include "tools/ToolsTypes.h"
#include "ui/behaviours/BehaviourTypes.h"

namespace rollcall {

void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterToolsTypes(types);
    RegisterFrameworkTypes(types);
    RegisterCheatAndDebugTypes(types);
    RegisterBehaviourTypes(types);
}

}  // namespace rollcall
