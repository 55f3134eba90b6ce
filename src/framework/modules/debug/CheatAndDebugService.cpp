/*
 * Brings up the debug tools when the settings allow it: a cheat panel, a log console and an FPS
 * meter. Startup checks the settings and creates the service, whose OnCreate builds the panel
 * before the console, because the console adds its button to the panel. The visibility of the
 * console and the meter is kept in the preferences; that of the panel is not.
 */
#include "framework/modules/debug/CheatAndDebugService.h"

#include "engine/assets/Content.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "framework/modules/debug/CheatAndDebugSettings.h"
#include "framework/modules/debug/CheatPanelGUI.h"
#include "framework/modules/debug/DebugLogConsole.h"
#include "platform/Platform.h"

namespace rollcall {
namespace {

template <class T>
T* Place(const engine::AssetRef& original, engine::Transform* parent) {
    // Returns the T of the new copy, not of the loaded original.
    return engine::Instantiate(engine::Content::Load<T>(original.id()), parent);
}

}  // namespace

void CheatAndDebugStarter::Startup() {
    const CheatAndDebugSettings* settings = CheatAndDebugSettings::def();
    if (!settings || !settings->enable) return;
    // The device list counts only while the flag is set; without it, enabling the settings is
    // enough.
    if (settings->availableOnlyOnListedDevices && !settings->HasDeviceId(platform::Current().deviceId)) return;
    // Makes the new object part of the app scene instead of whichever scene is current.
    const engine::Scenes::Within scope(engine::Scenes::app());
    engine::SceneObject::Create("CheatAndDebugService")->AddComponent<CheatAndDebugService>();
}

void CheatAndDebugService::OnCreate() {
    engine::Container::Root().Bind<DebugLogConsoleMediator>();
    // The mediator has to be bound before the interface can be resolved, and the command below
    // needs the result.
    debugLogConsole = &engine::Container::Root().Resolve<IDebugLogConsole>();
    CreatePanel();
    EnableFPSMeter(engine::Preferences::GetInt(FPSMeterKey) > 0);
    debugLogConsole->AddCommand("fps", "Show/Hide FPS Display", [this] { SwitchFPS(); });
    CreateConsole();
}

void CheatAndDebugService::CreatePanel() {
    // Dereferenced without a check, because Startup creates the service only when the settings
    // exist.
    const CheatAndDebugSettings& settings = *CheatAndDebugSettings::def();
    const auto* tapArea = Place<DoubleButtons>(settings.runAreaTemplate, &transform());
    auto* overlay = Place<engine::SceneObject>(settings.cheatPanel.canvasTemplate, &transform());
    // The panel is bound with the overlay canvas, so the overlay has to be placed first.
    engine::Container::Root().Bind<CheatPanelGUI>(*overlay);
    cheatPanel = &engine::Container::Root().Resolve<ICheatPanelGUI>();
    // The pattern is a single Left tap, so each tap on the left button switches the panel; the
    // right button only starts the pattern over.
    _panelPattern.emplace(*tapArea, std::vector{ActionPattern::Tap::Left});
    _panelPattern->onPass.On(this, &CheatAndDebugService::SwitchCheatPanel);
}

void CheatAndDebugService::CreateConsole() {
    _consoleCanvas = Place<engine::Canvas>(CheatAndDebugSettings::def()->consoleTemplate, nullptr);
    // A stored value above 0 shows the console, so the choice made in SwitchConsole carries over
    // to the next run.
    _consoleCanvas->setEnabled(engine::Preferences::GetInt(ConsoleKey) > 0);
    // Draws the console's button as part of the cheat panel, so it can be reached only through the
    // panel.
    cheatPanel->onGUI().On([this](float width, float) {
        engine::Gui::Box(width, [this] {
            if (engine::Gui::Button("管理日志")) SwitchConsole();
        });
    });
}

void CheatAndDebugService::SwitchCheatPanel() {
    cheatPanel->SetActive(!cheatPanel->active());
    LogWarning("Switch cheat panel.");
}

void CheatAndDebugService::SwitchConsole() {
    _consoleCanvas->setEnabled(!_consoleCanvas->enabled());
    // Saves the state after the switch, in the form that CreateConsole reads back.
    engine::Preferences::SetInt(ConsoleKey, _consoleCanvas->enabled() ? 1 : 0);
    LogWarning("Switch console.");
}

void CheatAndDebugService::EnableFPSMeter(bool value) {
    _fpsMeterEnable = value;
    engine::Preferences::SetInt(FPSMeterKey, value ? 1 : 0);
    // The meter is made when first enabled and then only shown or hidden. Disabling it before that
    // creates nothing.
    if (value && !_fpsMeter)
        _fpsMeter = Place<engine::SceneObject>(CheatAndDebugSettings::def()->fpsMeterTemplate, &transform());
    if (_fpsMeter) _fpsMeter->SetActive(value);
}

void CheatAndDebugService::Log(std::string_view msg) {
    engine::Log::Info("[{}] {}", CheatAndDebugKey, msg);
}

void CheatAndDebugService::LogWarning(std::string_view msg) {
    engine::Log::Warning("[{}] {}", CheatAndDebugKey, msg);
}

void CheatAndDebugService::OnGui() {
    // The panel is null until CreatePanel has resolved it.
    if (cheatPanel) cheatPanel->OnGUI();
}

}  // namespace rollcall
