/*
 * Connects the level's signals to its clock, the scene loader and the saved progress. Next,
 * Restart and Skip all reload the scene in the same way; which level comes up depends on the level
 * number, which a win or a skip has raised by one. LevelInstaller binds the controller together
 * with the level and its facade.
 */
#include "framework/levels/LevelController.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "framework/QJSgnl.h"
#include "framework/base/Controllers.h"
#include "framework/levels/BonusLevelsModel.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/QJLevelFacade.h"
#include "framework/levels/SceneLoader.h"
#include "framework/save/SaveProperties.h"
#include "signals/SignalHub.h"

namespace rollcall {

using Signals = QJSgnl::LevelSignals;

void LevelTime::RecordToInitialize() {
    initializeTimestamp = engine::Time::time();
}

void LevelTime::RecordToPlay() {
    playTimestamp = engine::Time::time();
}

void LevelTime::RecordToFinish() {
    finishTimestamp = engine::Time::time();
}

void LevelTime::RecordToEnd() {
    endTimestamp = engine::Time::time();
}

float LevelTime::OrNow(float timestamp) {
    // Finish and end start at -1, a value that game time does not reach, to mark a step that has
    // not happened.
    return timestamp <= -1 ? engine::Time::time() : timestamp;
}

// With initialize at 1, play at 3, finish at 10 and end at 12, the four numbers are 7, 9, 9 and
// 11.
void LevelTime::Log() const {
    engine::Log::Info(
        "Level times: Play time till Finish: {}. Play time: {}. Level time till Finish: {}. Level time: {}.",
        GetPlayTimeTillFinish(), GetPlayTime(), GetLevelTimeTillFinish(), GetLevelTime());
}

void LevelController::Inject(engine::Injector& in) {
    InSceneController::Inject(in);
    in(sceneLoader, levelManager, level).optional(bonusLevelsModel);
}

void LevelController::Construct() {
    hub->Get<Signals::Ready>().On([this] {
        // The stored number counts from 0, the logged one from 1.
        engine::Log::Info("[Level] Starting level: <b>{}</b>", levelManager->levelNumber() + 1);
        time.RecordToInitialize();
    });
    hub->Get<Signals::Play>().On(&time, &LevelTime::RecordToPlay);
    hub->Get<Signals::Finish>().On(&time, &LevelTime::RecordToFinish);
    hub->Get<Signals::Win>().On([this] {
        // The end must be recorded before logging, so that the line shows the stored time.
        time.RecordToEnd();
        time.Log();
    });
    hub->Get<Signals::Fail>().On(&time, &LevelTime::RecordToEnd);
    hub->Get<Signals::Next>().On(sceneLoader, &SceneLoader::Restart);
    hub->Get<Signals::Restart>().On(sceneLoader, &SceneLoader::Restart);
    hub->Get<Signals::Skip>().On(sceneLoader, &SceneLoader::Restart);
    if (bonusLevelsModel && !bonusLevelsModel->isCurrLevelBonus) KeepProgress();
}

// A bonus level does not get here, so it changes neither the level number nor the stored outcome.
void LevelController::KeepProgress() {
    const auto noteOutcome = [this] { levelManager->levelPrevPlayedIndexWin.setValue(level->won()); };
    hub->Get<Signals::Win>().On(noteOutcome);
    hub->Get<Signals::Win>().On(this, &LevelController::Advance);
    hub->Get<Signals::Fail>().On(noteOutcome);
    hub->Get<Signals::Next>().On(noteOutcome);
    // Restarting in the middle of a play stores a loss, since won() is still false then.
    hub->Get<Signals::Restart>().On(noteOutcome);
    hub->Get<Signals::Skip>().On([this] {
        Advance();
        // A skipped level counts as won, whatever its own flags say.
        levelManager->levelPrevPlayedIndexWin.setValue(true);
    });
}

void LevelController::Advance() {
    // One play is one level, however often it is skipped while the screen darkens.
    if (std::exchange(_advanced, true)) return;
    levelManager->levelNumSaveProperty.setValue(levelManager->levelNumber() + 1);
}

void LevelInstaller::Verify() {
    // InstallBindings binds both components without checking them, so an incomplete level root has
    // to be reported here.
    if (!GetComponent<Level>() || !GetComponent<QJLevelFacade>())
        throw engine::ContentError("it needs a Level and a facade beside it");
}

void LevelInstaller::InstallBindings() {
    container().BindInstance(GetComponent<QJLevelFacade>());
    container().Bind<LevelController>().AtOnce();
    container().BindInstance(GetComponent<Level>());
}

}  // namespace rollcall
