/*
 * Declares the controller behind the level and gem rows of the testers' panel. Inject fills its
 * pointers, which Construct and the drawing then use.
 */
#pragma once

#include <string>

#include "framework/base/Controllers.h"

namespace rollcall {

class BonusLevelsModel;
class GameComplexityTunerBiasSaveProperty;
class ICheatPanelGUI;
class IDebugLogConsole;
class LevelManager;
class QJGameConfigs;

// The framework's rows of the testers' panel: going to any level, and free gems.
class QJCustomConsoleCommandsController final : public CoreController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    // Counted from 0.
    void SetLevel(int num);
    // Does nothing unless the current scene has a currency controller.
    void AddGems(int amount);

    IDebugLogConsole* debugLogConsole = nullptr;
    // May be null, and then Construct adds no rows.
    ICheatPanelGUI* cheatPanelGUI = nullptr;
    QJGameConfigs* gameConfigs = nullptr;
    GameComplexityTunerBiasSaveProperty* biasSaveProperty = nullptr;
    LevelManager* levelManager = nullptr;
    BonusLevelsModel* bonusLevelsModel = nullptr;

private:
    void DrawLevels(float width);
    void DrawAddGems(float width);
    void JumpToTypedLevel();

    // What the level field holds between draws, counted from 1.
    std::string _levelNumStr = "1";
};

}  // namespace rollcall
