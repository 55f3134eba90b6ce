#pragma once

#include <string>

#include "framework/base/Controllers.h"
#include "framework/config/ConfigProperty.h"

namespace rollcall {

class GCGameConfigs;
class IDebugLogConsole;
class LevelManager;

// Console commands that flip a switch of the game for good and restart the level with it.
class GCCustomConsoleCommandsController final : public CoreController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    IDebugLogConsole* debugLogConsole = nullptr;
    GCGameConfigs* gameConfigs = nullptr;
    LevelManager* levelManager = nullptr;

private:
    // The description ends where the switch's status is to follow.
    template <class T>
    void AddToggle(const std::string& command, ConfigProperty<T>* property, const std::string& description);
};

}  // namespace rollcall
