#pragma once

#include <functional>

#include "app/App.h"
#include "engine/core/Json.h"
#include "playtest/Bots.h"
#include "playtest/Stage.h"
#include "playtest/Thumb.h"
#include "support/engine/TestEngine.h"

namespace test {

// How a test's game differs from the one we ship.
struct Setup {
    // Merges the JSON into a content file, key by key; a file that does not exist is made.
    Setup& Content(std::string path, std::string json);
    // An entry of the save file, written before the first start.
    Setup& Saved(std::string_view key, engine::Json value);
    // Plays these levels, given as text, in place of the campaign.
    Setup& Levels(const std::vector<std::string>& levels);

    std::vector<std::pair<std::string, std::string>> content;
    engine::Json saved = engine::Json::Object();
    rollcall::AppOptions app;
};

// The real app without devices, on a simulated clock. An error that is logged and not taken fails the test.
class Game {
public:
    static constexpr float Frame = 1.0f / 60;

    // Returns once the first level is up and waits for a touch.
    explicit Game(Setup setup = {});
    // Quits and starts again on the same data folder.
    void Relaunch();

    void Step();
    void RunFor(float seconds);
    // Fails the test, and returns false, if the condition has not come true in time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 90);
    // Until the scene has been reloaded and the next level waits for a touch.
    void AwaitNextLevel();
    // From now on the bot acts before every frame.
    void HandTo(playtest::BotKind bot);
    void TakeBack();

    // At a share of the screen; the default is bare track.
    void Tap(engine::Vec2 place = playtest::Thumb::Rest);
    // Waits until a button of that name can be clicked, and taps it.
    void Press(std::string_view button);

    // A controller of the present scene.
    template <class T>
    T& Get() const {
        return playtest::Stage::Current().value().Get<T>();
    }
    // The scene's first such component, or null.
    template <class T>
    T* Find(engine::Inactive inactive = engine::Inactive::Skip) const {
        return level().scene().FindComponent<T>(inactive);
    }
    rollcall::Level& level() const { return *playtest::Stage::Current().value().level; }
    // What is in the save file; null for an absent key.
    engine::Json saved(std::string_view key) const;

    LogRecorder log;
    TempDir dataDir;
    playtest::Thumb thumb;

private:
    void AwaitLevel();

    Setup _setup;
    std::unique_ptr<rollcall::App> _app;
    std::unique_ptr<playtest::Bot> _bot;
};

}  // namespace test
