/*
 * Takes a game scene from its context to a running level. StartScene refreshes the level list,
 * works out the loop from the saved number and passes a requested or chosen reference to Load. The
 * asset callback leads on to InstantiateLevel, and its callback to StartLevel, which runs the
 * scene context and announces the level. The current reference, the context and the level sit in
 * members between these callbacks, so the steps rely on being taken in this order.
 */
#include "framework/levels/LevelManager.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/inject/Context.h"
#include "engine/scene/SceneObject.h"
#include "framework/controls/SlideControl.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelController.h"
#include "framework/levels/LevelsCollection.h"
#include "framework/levels/LoopSelectors.h"
#include "framework/settings/GameCoreSettings.h"
#include "tools/pools/ParticleSystemMemoryPoolItem.h"

namespace rollcall {
namespace {

// The failure callback of both the asset load and the instantiation, so either one ends in the
// same kind of FatalError.
void GiveUp(const std::string& reason) {
    throw engine::FatalError("The level cannot be loaded: " + reason);
}

// An unknown type is logged and treated as Repeat, so the result is never null.
std::unique_ptr<ILoopSelector> MakeLoopSelector(LoopType type) {
    if (type == LoopType::RandomAfterFirst) return std::make_unique<RandomLoopAfterFirstLoop>();
    if (type != LoopType::Repeat)
        engine::Log::Error("Unknown type for loop type: {}. Set Repeat Loop", static_cast<int>(type));
    return std::make_unique<RepeatLoop>();
}

}  // namespace

// The flag is set at the end of Initialize, so nothing called from there may come back through
// instance(): it would start initializing again.
LevelManager& LevelManager::instance() {
    LevelManager& manager = engine::Service<LevelManager>();
    if (!manager._initialized) manager.Initialize();
    return manager;
}

// Only looks the service up; unlike instance(), it does not initialize the manager.
bool LevelManager::initialized() {
    const LevelManager* manager = engine::FindService<LevelManager>();
    return manager && manager->_initialized;
}

void LevelManager::Initialize() {
    const auto& settings = GameCoreSettings::def()->levelsSettings;
    _collection = settings.levelsCollection;
    ReadCollection();
    engine::Container& root = engine::Container::Root();
    // The properties are bound by address as members of this object, so they last only as long as
    // the manager does.
    root.BindInstance(this);
    root.BindInstance(&levelNumSaveProperty);
    root.BindInstance(&levelPrevPlayedIndex);
    root.BindInstance(&levelPrevPlayedIndexWin);
    _loopSelector = MakeLoopSelector(settings.levelsLoop);
    _initialized = true;
}

void LevelManager::ReadCollection() {
    if (_collection) _collection->Refresh();
    if (!_collection || levelsRef().empty())
        throw engine::FatalError("Settings/GameCoreSettings.json: there are no levels");
    _loopableLevelsRef = _collection->GetLoopableLevelsRef();
    // Without loopable levels the whole list repeats. loopableCount() is therefore above zero from
    // here on, and RepeatLoop can divide by it.
    if (_loopableLevelsRef.empty()) _loopableLevelsRef = levelsRef();
}

const std::vector<engine::AssetRef>& LevelManager::levelsRef() const {
    return _collection->levelsRef();
}

void LevelManager::StartScene(engine::SceneContext* context) {
    if (!context) throw engine::FatalError("context is null");
    _sceneContext = context;
    ReadCollection();
    // Integer division: with 10 levels the numbers 0 to 9 give loop 1, and 10 gives 10 / 10 + 1 =
    // 2. ReadCollection has already thrown if the list is empty.
    _loop = levelNumber() / count() + 1;
    engine::Log::Info("Levels loop: {}", _loop);
    onSceneStart.Dispatch(context);
    // The exchange empties the request, so it serves one load. A requested level bypasses
    // ChooseLevel and leaves both level indexes as they were.
    Load(_requestedLevel ? std::exchange(_requestedLevel, {}) : ChooseLevel());
}

engine::AssetRef LevelManager::ChooseLevel() {
    _selectedLevelIndex = _loopSelector->GetIndex(*this);
    const std::vector<engine::AssetRef>& all = levelsRef();
    const engine::AssetRef& chosen = (_loop == 1 ? all : _loopableLevelsRef).at(_selectedLevelIndex);
    // After the first loop the index counts loopable levels and has to be mapped back. With A, B,
    // C, D in the whole list and B, D loopable, index 1 picks D, whose actual index is 3.
    _actualLevelIndex =
        _loop == 1 ? _selectedLevelIndex : static_cast<int>(std::ranges::find(all, chosen) - all.begin());
    return chosen;
}

void LevelManager::Load(const engine::AssetRef& reference) {
    if (!reference.isValid()) throw engine::FatalError("Is not valid runtime key. " + reference.id());
    const engine::AssetRef prevLevelAR = std::exchange(_currLevelAR, reference);
    // The same reference again keeps its loaded asset: it is neither released nor loaded, only
    // instantiated anew.
    if (prevLevelAR == reference) {
        engine::Log::Info("[LevelLoader] Same level. Start instantiating...");
        return InstantiateLevel();
    }
    prevLevelAR.ReleaseAsset();
    engine::Log::Info("[LevelLoader] Start loading...");
    const auto loaded = [this](Level&) {
        engine::Log::Info("[LevelLoader] Loading complete. Start instantiating...");
        InstantiateLevel();
    };
    reference.LoadAsync<Level>(loaded, GiveUp);
}

void LevelManager::InstantiateLevel() {
    const auto instantiated = [this](engine::SceneObject& instance) {
        engine::Log::Info("[LevelLoader] Instantiating complete.");
        engine::Log::Info("[LevelLoader] Instantiating complete1.");
        // Set before StartLevel, so level() already answers while the installer and the context
        // run.
        _level = instance.GetComponent<Level>();
        engine::Log::Info("[LevelLoader] Instantiating complete2.");
        StartLevel(instance);
        engine::Log::Info("[LevelLoader] Instantiating complete3.");
    };
    _currLevelAR.InstantiateAsync(&_sceneContext->transform(), instantiated, GiveUp);
}

void LevelManager::StartLevel(engine::SceneObject& instance) {
    try {
        auto* installer = instance.GetComponent<LevelInstaller>();
        if (!installer) throw engine::ContentError("it has no LevelInstaller");
        // The level's own installer has to join the context before Run.
        _sceneContext->AddInstaller(*installer);
        _sceneContext->Run();
    } catch (const engine::FatalError&) {
        // Passed on unchanged; other exceptions are wrapped below with the level's id.
        throw;
    } catch (const std::exception& error) {
        throw engine::FatalError(fmt::format("{} cannot be started: {}", _currLevelAR.id(), error.what()));
    }
    // Set before the signal, so its listeners already see started() as true.
    _started = true;
    onLevelStart.Dispatch(_level.get());
}

}  // namespace rollcall
