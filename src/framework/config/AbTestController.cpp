/*
 * Takes a variant number from the remote configuration and has the derived class apply it. Where
 * there is a debug console, it also adds commands that change the variant and restart the level.
 * The switch command calls SetDefault first, so that nothing of the old variant lingers.
 */
#include "framework/config/AbTestController.h"

#include "engine/core/Log.h"
#include "framework/config/RemoteConfigsAdaptController.h"
#include "framework/levels/LevelManager.h"
#include "framework/modules/debug/DebugLogConsole.h"

namespace rollcall {

void AbTestController::Inject(engine::Injector& in) {
    in(remoteConfigsAdaptController).optional(debugLogConsole);
}

void AbTestController::Construct() {
    SetVariant(remoteConfigsAdaptController->GetConfigValue(gameKey(), 0));
    if (debugLogConsole) AddCommands();
}

void AbTestController::SetVariant(int value) {
    _variant = value;
    // The call of Process among the log's arguments is what applies the variant, so this line
    // cannot go. It runs after _variant is set and may read it.
    engine::Log::Info("<color=#FF427C>[ABTest] {}</color> Variant: {} ({})", gameKey(), Process(), value);
}

void AbTestController::AddCommands() {
    const SwitchCommandInfo info = GetSwitchCommandInfo();
    // Keeps its own copy of toVariant, since `info` is gone when the command is typed.
    debugLogConsole->AddCommand(info.command, info.description, [this, toVariant = info.toVariant](int typed) {
        SetDefault();
        SetVariant(toVariant(typed));
        LevelManager::instance().RestartLevel();
    });
    debugLogConsole->AddCommand(GetEnableAllCommandInfo(), "Enable all variants in AB test: " + gameKey(), [this](int) {
        EnableAll();
        LevelManager::instance().RestartLevel();
    });
}

}  // namespace rollcall
