#pragma once

#include <string>

#include "engine/inject/Phases.h"
#include "framework/base/CoreView.h"

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

class LevelBossInfo;
class LevelSeasonInfo;
class LevelVisualBounds;
struct StepModel;

// The root of a level: the flags of one play of it, and the announcement of each step (QJSgnl::LevelSignals).
class Level : public CoreView, public engine::IInitializable {
public:
    void Describe(engine::Fields& f) override;

    // Each of these four counts once; of Win and Fail, only the first.
    void Initialize() override;
    void Finish();
    void Win();
    void Fail();

    void Play();
    void Next();
    void Restart();
    void Skip();

    bool started() const { return _started; }
    bool finished() const { return _finished; }
    bool completed() const { return _completed; }
    // Already true from the finish line on.
    bool won() const { return _won; }
    bool failed() const { return _failed; }

    const std::string& levelName() const { return _levelName; }
    StepModel& stepModel();
    LevelVisualBounds* visualBounds() const;
    LevelSeasonInfo* seasonInfo() const;
    LevelBossInfo* bossInfo() const;

private:
    std::string _levelName;
    std::shared_ptr<StepModel> _stepModel;
    bool _started = false;
    bool _finished = false;
    bool _completed = false;
    bool _won = false;
    bool _failed = false;
};

}  // namespace rollcall
