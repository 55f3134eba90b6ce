/*
 * Registers debug console commands that each flip one config value, save it and restart the level.
 * The overloads of Toggled and Status let one template serve both on/off switches and the themes
 * step, chosen by the property's type.
 */
#include "meta/tuning/GCCustomConsoleCommandsController.h"

#include "framework/levels/LevelManager.h"
#include "framework/modules/debug/DebugLogConsole.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "meta/tuning/AbTests.h"

namespace rollcall {
namespace {

bool Toggled(bool value) {
    return !value;
}
int Toggled(int themesStep) {
    // Swaps 3 and 5; a step that is neither, such as 4, goes to 3.
    return themesStep == UsualThemesStep ? LongThemesStep : UsualThemesStep;
}

std::string Status(bool value) {
    return value ? "True" : "False";
}
std::string Status(int value) {
    return std::to_string(value);
}

}  // namespace

void GCCustomConsoleCommandsController::Inject(engine::Injector& in) {
    in(gameConfigs, levelManager).optional(debugLogConsole);
}

void GCCustomConsoleCommandsController::Construct() {
    // The console is an optional dependency, and AddToggle uses it without a check of its own.
    if (!debugLogConsole) return;
    AddToggle(" ", gameConfigs->vehicleDummiesUseAddVelocity2, "Inc speed for vehicles. Status: ");
    AddToggle("env5", gameConfigs->levelThemesStep, "Switch environments every 5 levels. Status: ");
    AddToggle("stickmantogem", gameConfigs->excessCharacterToGem,
              "Convert excess stickman to gem. AB variant - Full Title Adjustment. Status: ");
    AddToggle("shakehitswitch", gameConfigs->shakeWhenTouchingBarrier, "Switch shake when hit wall or glass. Status: ");
    AddToggle("slowmohitswitch", gameConfigs->slowMoWhenTouchingBarrier,
              "Switch slow mo when hit wall or glass. Status: ");
    AddToggle("giftfullscreen", gameConfigs->giftWindowFullscreen,
              "Switch type of Gift Window fullscreen/pop up. Status: ");
}

template <class T>
void GCCustomConsoleCommandsController::AddToggle(const std::string& command, ConfigProperty<T>* property,
                                                  const std::string& description) {
    debugLogConsole->AddCommand(command, description + Status(property->value()), [=, this] {
        // Saved before the restart, so that the level starting again can already read the new
        // value.
        property->SetValueAndSave(Toggled(property->value()));
        levelManager->RestartLevel();
        // Added anew, since its description shows the status.
        debugLogConsole->RemoveCommand(command);
        // Passes the description without its status, so the new status replaces the old one: env5
        // at 3 ends in "3", and after one run in "5".
        AddToggle(command, property, description);
    });
}

}  // namespace rollcall
