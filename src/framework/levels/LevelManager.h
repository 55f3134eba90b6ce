#pragma once

#include <memory>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Object.h"
#include "engine/inject/Context.h"
#include "framework/levels/Level.h"
#include "framework/levels/LoopSelectors.h"
#include "framework/save/SaveProperties.h"
#include "signals/TheSignal.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace rollcall {

class LevelsCollection;

using TheSignalSceneContext = TheSignal<engine::SceneContext*>;

// Decides which level each load of the game scene plays, brings it in and runs the scene's context.
// There is one for the whole app; it binds itself and its save properties in the root container.
class LevelManager : public engine::Injectable {
public:
    // Made on first use.
    static LevelManager& instance();
    static bool initialized();

    // A level that cannot be loaded or installed ends the app.
    void StartScene(engine::SceneContext* context);
    // For one load, instead of the selector's choice.
    void RequestLevelToLoadNext(engine::AssetRef assetReference) { _requestedLevel = std::move(assetReference); }

    // Does nothing between two levels.
    void RestartLevel() const {
        if (_level) _level->Restart();
    }

    // True from the first level's start on.
    bool started() const { return _started; }
    // Null between two levels.
    Level* level() const { return _level.get(); }
    engine::SceneContext* sceneContext() const { return _sceneContext.get(); }

    // The saved number, from 0.
    int levelNumber() { return levelNumSaveProperty.number(); }
    // The pass through the level list, from 1.
    int loop() const { return _loop; }
    int selectedLevelIndex() const { return _selectedLevelIndex; }
    // The position in the whole list of the level that was picked last.
    int actualLevelIndex() const { return _actualLevelIndex; }

    LevelsCollection* collection() const { return _collection; }
    const std::vector<engine::AssetRef>& levelsRef() const;
    const std::vector<engine::AssetRef>& loopableLevelsRef() const { return _loopableLevelsRef; }
    int count() const { return static_cast<int>(levelsRef().size()); }
    int loopableCount() const { return static_cast<int>(_loopableLevelsRef.size()); }

    LevelNumSaveProperty levelNumSaveProperty;
    LevelPrevPlayedIndexSaveProperty levelPrevPlayedIndex;
    LevelPrevPlayedIndexWinSaveProperty levelPrevPlayedIndexWin;
    bool selectedRandomLevel = false;

    TheSignalSceneContext onSceneStart;
    TheSignal<Level*> onLevelStart;

private:
    void Initialize();
    void ReadCollection();
    engine::AssetRef ChooseLevel();
    void Load(const engine::AssetRef& reference);
    void InstantiateLevel();
    void StartLevel(engine::SceneObject& instance);

    bool _initialized = false;
    bool _started = false;
    LevelsCollection* _collection = nullptr;
    std::vector<engine::AssetRef> _loopableLevelsRef;
    std::unique_ptr<ILoopSelector> _loopSelector;
    engine::Ref<engine::SceneContext> _sceneContext;
    engine::Ref<Level> _level;
    int _loop = 1;
    int _selectedLevelIndex = 0;
    int _actualLevelIndex = 0;
    engine::AssetRef _currLevelAR;
    engine::AssetRef _requestedLevel;
};

}  // namespace rollcall
