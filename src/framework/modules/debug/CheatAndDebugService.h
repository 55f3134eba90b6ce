#pragma once

#include <optional>
#include <string_view>

#include "engine/debug/Gui.h"
#include "framework/modules/debug/ActionPattern.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace rollcall {

class ICheatPanelGUI;
class IDebugLogConsole;

namespace CheatAndDebugStarter {

// The start-up hook that makes the service, on a tester's device only. It goes before the root context's, so that
// what that one makes finds the console and the panel.
void Startup();

}  // namespace CheatAndDebugStarter

// Gives a tester the panel, the console and the frame-rate meter for as long as the app runs.
class CheatAndDebugService final : public engine::GuiBehaviour {
public:
    static constexpr std::string_view CheatAndDebugKey = "CheatAndDebug";
    static constexpr std::string_view ConsoleKey = "CheatAndDebug/Console";
    static constexpr std::string_view FPSMeterKey = "CheatAndDebug/FPSMeterShow";

    void SwitchCheatPanel();
    void SwitchConsole();
    void SwitchFPS() { EnableFPSMeter(!_fpsMeterEnable); }
    void EnableFPSMeter(bool value);

    static void Log(std::string_view msg);
    static void LogWarning(std::string_view msg);

    void OnGui() override;

    IDebugLogConsole* debugLogConsole = nullptr;
    ICheatPanelGUI* cheatPanel = nullptr;

private:
    void OnCreate() override;
    void CreatePanel();
    void CreateConsole();

    std::optional<ActionPattern> _panelPattern;
    engine::Canvas* _consoleCanvas = nullptr;
    engine::SceneObject* _fpsMeter = nullptr;
    bool _fpsMeterEnable = false;
};

}  // namespace rollcall
