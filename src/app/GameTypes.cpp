/*
 * Gathers the type registrations of the game's parts into one call on the registry it is given.
 * App and the picture tool both call it once their engine stands and before they load content,
 * since the loader knows only registered types.
 */
#include "app/GameTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "finale/FinaleTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/modules/debug/CheatAndDebugTypes.h"
#include "gameplay/GameplayTypes.h"
#include "hostsdk/HostViews.h"
#include "loading/LoadGameScene.h"
#include "meta/MetaTypes.h"
#include "sound/SoundTypes.h"
#include "tools/ToolsTypes.h"
#include "ui/UITypes.h"
#include "ui/behaviours/BehaviourTypes.h"

namespace rollcall {

void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterToolsTypes(types);
    RegisterSoundTypes(types);
    RegisterFrameworkTypes(types);
    RegisterCheatAndDebugTypes(types);
    RegisterBehaviourTypes(types);
    RegisterMetaTypes(types);
    RegisterHostTypes(types);
    types.Add<LoadGameScene>();
    RegisterUITypes(types);
    RegisterGameplayTypes(types);
    RegisterFinaleTypes(types);
}

}  // namespace rollcall
