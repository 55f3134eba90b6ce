#include "framework/FrameworkTypes.h"

#include "framework/base/EngineEventProvider.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/states/StateListener.h"

namespace rollcall {

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    types.Add<EngineEventProvider, GameCoreSettings, StateListenerMB>();
}

}  // namespace rollcall
