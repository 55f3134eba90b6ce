#pragma once

#include "framework/base/Controllers.h"
#include "framework/levels/BonusLevelsModel.h"

namespace rollcall {

class BonusLevelRunButton;
class BonusLevelWindow;
class BonusLevelsSaveData;
class EventCatcher;
class IButtonUiClickSfxPlayer;
class LevelManager;
class UIWindowFactory;

// Offers a bonus level every few levels, keeps a button for a declined one, and replays an accepted one until it is
// won.
class BonusLevelsController : public InSceneController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    // The bonus level that belongs to the current level number.
    int bonusLevelIndex() const { return _bonusLevelIndex; }

    void RunDialog(float delay);
    void Play();
    void Rv() { Play(); }
    void Cancel();

    EventCatcher* eventCatcher = nullptr;
    BonusLevelsModel* model = nullptr;
    LevelManager* levelManager = nullptr;
    UIWindowFactory* windowFactory = nullptr;
    BonusLevelsSaveData* saveData = nullptr;
    BonusLevelRunButton* bonusLevelRunButton = nullptr;
    IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;

private:
    bool IsAvailable() const;
    bool IsTimeToPrompt() const;
    void FollowBonusLevel();
    void SetUpRunButton();
    void ShowRunButton();

    int _bonusLevelIndex = 0;
    bool _isAsking = false;
    BonusLevelWindow* _window = nullptr;
};

// The number that the player sees: on a bonus level its own, else `savedLevel` + 1. The controller may be null.
int ShownLevelNumber(const BonusLevelsController* bonusLevels, int savedLevel);

}  // namespace rollcall
