#pragma once

#include "engine/inject/Context.h"
#include "framework/base/Controllers.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class BonusLevelsModel;
class Level;
class LevelManager;
class SceneLoader;

// When the steps of one play of a level happened, in game time.
struct LevelTime {
    void RecordToInitialize();
    void RecordToPlay();
    void RecordToFinish();
    void RecordToEnd();

    // What has not happened yet counts as happening now.
    float GetLevelTime() const { return OrNow(endTimestamp) - initializeTimestamp; }
    float GetPlayTime() const { return OrNow(endTimestamp) - playTimestamp; }
    float GetLevelTimeTillFinish() const { return OrNow(finishTimestamp) - initializeTimestamp; }
    float GetPlayTimeTillFinish() const { return OrNow(finishTimestamp) - playTimestamp; }
    void Log() const;

    float initializeTimestamp = 0;
    float playTimestamp = 0;
    float finishTimestamp = -1;
    float endTimestamp = -1;

private:
    static float OrNow(float timestamp);
};

// Times the level, keeps the level number and reloads the scene for the next play.
class LevelController : public InSceneController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    SceneLoader* sceneLoader = nullptr;
    LevelManager* levelManager = nullptr;
    Level* level = nullptr;
    BonusLevelsModel* bonusLevelsModel = nullptr;
    LevelTime time;

private:
    void KeepProgress();
    void Advance();

    bool _advanced = false;
};

// On a level's root: binds the level, its facade and its controller.
class LevelInstaller : public engine::Installer {
public:
    void Verify() override;
    void InstallBindings() override;
};

}  // namespace rollcall
