#pragma once

#include <vector>

#include "framework/base/Controllers.h"
#include "framework/levels/QJLevelFacade.h"

// The difficulty tuner keeps one saved number from 0 to 1, the bias, that says how well the player has been doing.
namespace rollcall {

class GameComplexityTunerBiasSaveProperty;

// Scores one aspect of the player's run.
class IWatcherGameComplexityTuner {
public:
    struct Points {
        float scored = 0;
        float possible = 0;
    };

    virtual ~IWatcherGameComplexityTuner() = default;
    // For the level so far.
    virtual Points GetPoints() = 0;
};

// Moves the bias halfway to the share of points scored when a level is won, and lowers it when one is failed.
class GameComplexityTunerCalculateController : public InSceneController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    void RegisterWatcher(IWatcherGameComplexityTuner* watcher) { _watchers.push_back(watcher); }
    float bias() const;

    GameComplexityTunerBiasSaveProperty* biasSaveProperty = nullptr;

private:
    void OnWin();
    void OnFail();
    void SetBias(float value);

    std::vector<IWatcherGameComplexityTuner*> _watchers;
};

// Turns the bias into a rank as the level loads, and switches the level's ranked objects by it.
class GameComplexityTunerActivateController : public ControllerInternal<> {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    GameComplexityTunerBiasSaveProperty* biasSaveProperty = nullptr;
};

}  // namespace rollcall
