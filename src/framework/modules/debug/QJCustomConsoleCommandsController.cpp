/*
 * Adds rows to the testers' panel for changing the level and granting gems. Construct hooks the
 * drawing to the panel's signal, and the buttons act from inside that drawing. Level changes write
 * the saved level number and then restart the level, while gems go to the currency controller in
 * the current scene's container.
 */
#include "framework/modules/debug/QJCustomConsoleCommandsController.h"

#include <algorithm>
#include <sstream>

#include "engine/debug/Gui.h"
#include "framework/config/QJGameConfigs.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/levels/BonusLevelsModel.h"
#include "framework/levels/LevelManager.h"
#include "framework/modules/debug/CheatPanelGUI.h"
#include "framework/modules/debug/DebugLogConsole.h"
#include "framework/save/SaveProperties.h"

namespace rollcall {
namespace {

constexpr int LastLevelNum = 999;
constexpr float JumpFieldWidth = 100;

}  // namespace

void QJCustomConsoleCommandsController::Inject(engine::Injector& in) {
    in(gameConfigs, biasSaveProperty, levelManager).optional(debugLogConsole, cheatPanelGUI, bonusLevelsModel);
}

void QJCustomConsoleCommandsController::Construct() {
    if (!cheatPanelGUI) return;
    // The handler holds this and is not detached here, so the controller must last as long as the
    // panel dispatches.
    cheatPanelGUI->onGUI().On([this](float width, float) {
        DrawLevels(width);
        DrawAddGems(width);
    });
}

// Going to a level leaves a bonus level that is being played, which would otherwise come back with the reload.
void QJCustomConsoleCommandsController::SetLevel(int num) {
    if (bonusLevelsModel) bonusLevelsModel->levelRefToPlay = {};
    // Saved before the restart, so that the restart finds the new number. The clamp makes
    // "previous" on level 0 stay at 0.
    levelManager->levelNumSaveProperty.setValue(std::clamp(num, 0, LastLevelNum));
    levelManager->RestartLevel();
}

void QJCustomConsoleCommandsController::AddGems(int amount) {
    const engine::SceneContext* context = levelManager->sceneContext();
    // The currency is looked up at each call because it belongs to the scene; without a context, a
    // container or the controller, nothing is added.
    if (!context || !context->container()) return;
    if (auto* currency = context->container()->TryResolve<SoftCurrencyController>()) currency->AddToEarned(amount);
}

void QJCustomConsoleCommandsController::DrawLevels(float width) {
    engine::Gui::Box(width, [this] {
        engine::Gui::Row(0, [this] {
            if (engine::Gui::Button("上一关")) SetLevel(levelManager->levelNumber() - 1);
            if (engine::Gui::Button("重启本关")) levelManager->RestartLevel();
            // The min comes before the addition so that it cannot overflow; from 999 the sum is
            // 1000, which SetLevel clamps back to 999.
            if (engine::Gui::Button("N下一关")) SetLevel(std::min(levelManager->levelNumber(), LastLevelNum) + 1);
        });
        engine::Gui::Row(0, [this] {
            if (engine::Gui::Button("跳转到")) JumpToTypedLevel();
            engine::Gui::TextField(_levelNumStr, JumpFieldWidth);
        });
    });
}

void QJCustomConsoleCommandsController::DrawAddGems(float width) {
    engine::Gui::Box(width, [this] {
        engine::Gui::Row(0, [this] {
            if (engine::Gui::Button("加100钻石")) AddGems(100);
            if (engine::Gui::Button("加1000钻石")) AddGems(1000);
        });
    });
}

// The field counts from 1, as the player does.
void QJCustomConsoleCommandsController::JumpToTypedLevel() {
    std::istringstream typed(_levelNumStr);
    int shown = 0;
    char rest = 0;
    // The second read must fail, so "12" goes to level 11 while "12a", an empty field or a number
    // too big for an int does nothing. Taking the max first sends 0 and negatives to level 0.
    if (typed >> shown && !(typed >> rest)) SetLevel(std::max(shown, 1) - 1);
}

}  // namespace rollcall
