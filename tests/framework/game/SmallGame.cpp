/*
 * Runs the real app on a temporary data folder, with the framework's installers extended by a
 * test's own hooks. A setup is kept in the game object, and Prepare copies it into a global
 * service before every boot, because the installers below have no other way to reach it. Relaunch
 * then steps the app until a level has started and its cover has lifted. The installers call the
 * framework's bindings first and a test's hook second, so a hook may build on what is already
 * bound.
 */
#include "framework/game/SmallGame.h"

#include <fstream>

#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "framework/config/QJGameConfigs.h"
#include "framework/contexts/ZelorCoreInstallers.h"
#include "framework/contexts/ZelorCoreSceneInstaller.h"
#include "framework/levels/LevelsCollection.h"

namespace test {

using engine::Json;

class SmallRootInstaller : public rollcall::ZelorCorePreProjectInstaller {
    void InstallBindings() override {
        ZelorCorePreProjectInstaller::InstallBindings();
        BindGameConfigs();
        // A hook the test left out is an empty function, which tests as false and is skipped.
        if (const auto& more = engine::Service<SmallSetup>().root) more(container());
    }
    void BindGameConfigs() override { ZelorCorePreProjectInstaller::BindGameConfigs<rollcall::QJGameConfigs>(); }
};

class SmallProjectInstaller : public rollcall::ZelorCoreProjectInstaller {
    void InstallBindings() override {
        ZelorCoreProjectInstaller::InstallBindings();
        if (const auto& more = engine::Service<SmallSetup>().project) more(container());
    }
    void BindRemoteConfigService() override {
        // Returns before the base call, so the replacement is bound instead of the framework's
        // service and not beside it.
        if (const auto& instead = engine::Service<SmallSetup>().remoteService) return instead(container());
        ZelorCoreProjectInstaller::BindRemoteConfigService();
    }
};

class SmallSceneInstaller : public rollcall::ZelorCoreSceneInstaller {
    void InstallBindings() override {
        ZelorCoreSceneInstaller::InstallBindings();
        if (const auto& more = engine::Service<SmallSetup>().scene) more(container());
    }
    std::string currSceneName() const override { return "GameScene"; }
    void BindSeasonStepProgressDisplayBuilder() override {}
};

class SmallLevels : public rollcall::LevelsCollection {
    void Describe(engine::Fields& f) override { f("all", _all)("loopable", _loopable); }
    const std::vector<engine::AssetRef>& levelsRef() const override { return _all; }
    std::vector<engine::AssetRef> GetLoopableLevelsRef() const override { return _loopable; }

    std::vector<engine::AssetRef> _all, _loopable;
};

namespace {

// Seconds stepped after a level starts, so that its cover has lifted before the test goes on; 40
// steps of 0.02.
constexpr float UntilUncovered = 0.8f;

// Objects are merged key by key at every depth; anything else, lists included, is replaced whole.
// {"a": {"x": 1, "y": 2}} changed by {"a": {"y": 3}} gives {"a": {"x": 1, "y": 3}}. Keys that the
// change lacks keep their plain value.
Json Merged(Json base, const Json& change) {
    if (!base.isObject() || !change.isObject()) return change;
    for (const std::string& key : change.keys()) base.Set(key, Merged(base[key], change[key]));
    return base;
}

}  // namespace

SmallGame::SmallGame(SmallSetup setup) : _setup(std::move(setup)) {
    // The temporary stream closes at the end of this statement, so the save is complete on disk
    // before the app reads it. It is written here and not in Relaunch, which must find what the
    // previous run saved.
    std::ofstream(dataDir.path() / "save.json") << _setup.save;
    Relaunch();
}

void SmallGame::Relaunch() {
    // The old app must be gone before the new one is built: the assignment alone would construct
    // the second while the first still ran.
    _app.reset();
    _app = std::make_unique<rollcall::App>(rollcall::AppOptions{
        .dataDir = dataDir.path(),
        .contentRoots = {SourceDir() / "tests/framework/game/content", SourceDir() / "content"},
        .beforeBoot = [this] { Prepare(); },
    });
    // Asks initialized() first, since the manager's instance is not there from the start. An app
    // that exits during boot ends this wait too, so a test can examine a failed start.
    RunUntil([] { return rollcall::LevelManager::initialized() && rollcall::LevelManager::instance().started(); });
    RunFor(UntilUncovered);
}

void SmallGame::Prepare() const {
    engine::Service<SmallSetup>() = _setup;
    engine::Service<engine::TypeRegistry>()
        .Add<SmallRootInstaller, SmallProjectInstaller, SmallSceneInstaller, SmallLevels>();
    if (_setup.types) _setup.types(engine::Service<engine::TypeRegistry>());

    const std::string settings = "Settings/GameCoreSettings";
    const Json plain = Json::Parse(engine::Content::Read(settings).value());
    engine::Content::Put(settings, Merged(plain, Json::Parse(_setup.settings)).Dump());
    for (const auto& [path, text] : _setup.content) engine::Content::Put(path, text);
}

void SmallGame::RunFor(float seconds) {
    // Rounds because a float quotient can land just under a whole number, and cutting it off would
    // lose a step: 0.1 s must give 5.
    for (int frames = engine::Math::RoundToInt(seconds / Frame); frames > 0; --frames) _app->Step(Frame);
}

// Checks before stepping, so a condition that already holds costs no frame. After 500 steps, 10 s
// of game time, it throws rather than hang.
void SmallGame::RunUntil(const std::function<bool()>& condition) {
    constexpr int Patience = 500;
    for (int frames = 0; !condition() && !engine::Application::exitCode(); ++frames) {
        if (frames == Patience) throw std::runtime_error("No level came up.");
        _app->Step(Frame);
    }
}

void SmallGame::AwaitReload() {
    // Call this while the level to be replaced is still the current one. If the new level were
    // already up, it would be taken for the old one and the wait would go on for yet another.
    const engine::Ref<rollcall::Level> old = &level();
    // Both halves matter: the old level can be gone before the next exists.
    RunUntil([&] { return old.expired() && rollcall::LevelManager::instance().level(); });
    RunFor(UntilUncovered);
}

engine::SceneObject& SmallGame::Spawn(const std::string& json, engine::Transform* parent) {
    // A fresh path per call, Spawned1, Spawned2 and so on, keeps one template from replacing
    // another.
    const std::string path = "Spawned" + std::to_string(++_spawned);
    engine::Content::Put(path, json);
    return *container().Instantiate(engine::Content::Load<engine::SceneObject>(path), parent);
}

Json SmallGame::saved(std::string_view key, const std::string& file) const {
    return engine::JsonStore::Read(dataDir.path() / file)[key];
}

}  // namespace test
