/*
 * Keeps the flags of one play and announces its steps on the signal hub. Initialize, Finish, Win
 * and Fail are guarded by flags, while Play, Next, Restart and Skip dispatch on each call. Flags
 * are set before the dispatch, so that listeners read the new state and a repeated call from
 * inside a listener returns at once.
 */
#include "framework/levels/Level.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/QJSgnl.h"
#include "framework/levels/LevelInfo.h"
#include "framework/progress/StepModel.h"
#include "signals/SignalHub.h"

namespace rollcall {

using Signals = QJSgnl::LevelSignals;

void Level::Describe(engine::Fields& f) {
    f("_levelName", _levelName);
}

void Level::Initialize() {
    if (_started) return;
    _started = true;
    hub->Get<Signals::Ready>().Dispatch(this);
}

void Level::Finish() {
    if (_finished) return;
    // Leaves _completed alone, so that Win can still be announced after the finish line.
    _won = _finished = true;
    hub->Get<Signals::Finish>().Dispatch(this);
}

void Level::Win() {
    if (_completed) return;
    _completed = _won = true;
    hub->Get<Signals::Win>().Dispatch(this);
}

void Level::Fail() {
    if (_completed) return;
    _completed = _failed = true;
    hub->Get<Signals::Fail>().Dispatch(this);
}

void Level::Play() {
    hub->Get<Signals::Play>().Dispatch(this);
}

void Level::Next() {
    hub->Get<Signals::Next>().Dispatch(this);
}

void Level::Restart() {
    hub->Get<Signals::Restart>().Dispatch(this);
}

void Level::Skip() {
    hub->Get<Signals::Skip>().Dispatch(this);
}

StepModel& Level::stepModel() {
    // Created on first use; later calls return the same model.
    if (!_stepModel) _stepModel = std::make_shared<StepModel>();
    return *_stepModel;
}

LevelVisualBounds* Level::visualBounds() const {
    // Finds the bounds even on a child that is switched off.
    return GetComponentInChildren<LevelVisualBounds>(engine::Inactive::Include);
}

LevelSeasonInfo* Level::seasonInfo() const {
    return GetComponent<LevelSeasonInfo>();
}

LevelBossInfo* Level::bossInfo() const {
    return GetComponent<LevelBossInfo>();
}

}  // namespace rollcall
