#pragma once

#include <string>

#include "framework/base/Controllers.h"

namespace rollcall {

class BonusLevelsModel;
class ICheatPanelGUI;
class LevelManager;

// The framework's rows of the testers' panel: going to any level, and free gems.
class QJCustomConsoleCommandsController final : public CoreController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    // Counted from 0.
    void SetLevel(int num);
    void AddGems(int amount);

    ICheatPanelGUI* cheatPanelGUI = nullptr;
    BonusLevelsModel* bonusLevelsModel = nullptr;
    LevelManager* levelManager = nullptr;

private:
    void DrawLevels(float width);
    void DrawAddGems(float width);
    void JumpToTypedLevel();

    std::string _levelNumStr = "1";
};

}  // namespace rollcall
