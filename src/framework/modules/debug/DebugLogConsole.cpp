/*
 * Passes the game's commands on to the engine's console service, wrapping each description in a
 * colour tag on the way. A command is removed by the name it was added under.
 */
#include "framework/modules/debug/DebugLogConsole.h"

#include "engine/Engine.h"
#include "framework/modules/debug/CheatAndDebugSettings.h"

namespace rollcall {

void DebugLogConsoleMediator::AddCommand(std::string command, const std::string& description,
                                         engine::Console::Method method) {
    engine::Service<engine::Console>().AddCommand(std::move(command), WrapToColorTag(description), std::move(method));
}

void DebugLogConsoleMediator::RemoveCommand(const std::string& command) {
    engine::Service<engine::Console>().RemoveCommand(command);
}

std::string DebugLogConsoleMediator::WrapToColorTag(const std::string& text) {
    // The colour is read at each call, so a command keeps the colour it was added with.
    return fmt::format("<color=#{}>{}</color>", CheatAndDebugSettings::def()->customCommandsDescriptionColorHtml(),
                       text);
}

}  // namespace rollcall
