#pragma once

#include <functional>
#include <map>

#include "app/App.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Json.h"
#include "framework/levels/LevelManager.h"
#include "support/engine/TestEngine.h"

namespace test {

// How one test's small game differs from the plain one.
struct SmallSetup {
    using Bindings = std::function<void(engine::Container&)>;

    std::string settings = "{}";  // merged into GameCoreSettings, key by key
    std::string save = "{}";      // the save file at the first start
    std::map<std::string, std::string> content;
    std::function<void(engine::TypeRegistry&)> types;  // those that the content needs at start-up
    Bindings root, project, scene;                     // after the framework's own
    Bindings remoteService;                            // in place of the framework's
};

// A game of nothing but the framework: its own installers and two empty levels, in the real app.
class SmallGame {
public:
    static constexpr float Frame = 0.02f;

    // Returns when the first level is uncovered, or the app has ended.
    explicit SmallGame(SmallSetup setup = {});
    // Quits and starts again on the same data folder.
    void Relaunch();

    void Step(float seconds) { _app->Step(seconds); }
    void RunFor(float seconds);
    // Until the next level is uncovered.
    void AwaitReload();
    // An injected instance of the template with this text.
    engine::SceneObject& Spawn(const std::string& json, engine::Transform* parent = nullptr);

    rollcall::Level& level() const { return *rollcall::LevelManager::instance().level(); }
    engine::Container& container() const { return *rollcall::LevelManager::instance().sceneContext()->container(); }
    template <class T>
    T& Get() const {
        return container().Resolve<T>();
    }
    // What is on disk; null for an absent key.
    engine::Json saved(std::string_view key, const std::string& file = "save.json") const;

    LogRecorder log;
    TempDir dataDir;

private:
    void Prepare() const;
    void RunUntil(const std::function<bool()>& condition);

    SmallSetup _setup;
    int _spawned = 0;
    std::unique_ptr<rollcall::App> _app;
};

}  // namespace test
