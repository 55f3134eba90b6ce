/*
 * Boots the app on prepared content and a temporary data folder, then drives it frame by frame
 * with a thumb or a bot. A Setup gathers content changes and save entries, which are applied in
 * the hook that runs before the app boots. All waiting goes through RunUntil and RunFor, and these
 * go through Step, so a bot in charge acts during waits too.
 */
#include "support/game/Game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/core/Application.h"
#include "engine/storage/Storage.h"

namespace test {
namespace {

using engine::Json;

// Objects merge recursively, anything else is replaced whole, arrays included: {"a": {"x": 1, "y":
// 2}} changed by {"a": {"x": 5}} gives {"a": {"x": 5, "y": 2}}.
Json Merged(Json base, const Json& change) {
    if (!base.isObject() || !change.isObject()) return change;
    for (const std::string& key : change.keys()) base.Set(key, Merged(base[key], change[key]));
    return base;
}

}  // namespace

Setup& Setup::Content(std::string path, std::string json) {
    content.emplace_back(std::move(path), std::move(json));
    return *this;
}

Setup& Setup::Saved(std::string_view key, Json value) {
    saved.Set(key, std::move(value));
    return *this;
}

Setup& Setup::Levels(const std::vector<std::string>& levels) {
    Json references;
    for (const std::string& level : levels) {
        const std::string path = fmt::format("Test/Level{}", references.size() + 1);
        Content(path, level);
        references.Append("@" + path);
    }
    Content("Test/Group", Json::Object({{"type", "LevelsGroup"}, {"levelsRef", references}}).Dump());
    return Content("Levels/Campaign", R"({"_groups": ["@Test/Group"]})");
}

Game::Game(Setup setup) : _setup(std::move(setup)) {
    Relaunch();
}

void Game::Relaunch() {
    // The old app must be gone before the new one is built; assigning over it would construct the
    // second while the first still lived.
    _bot.reset();
    _app.reset();
    thumb = {};
    rollcall::AppOptions options = _setup.app;
    options.dataDir = dataDir.path();
    options.contentRoots = {SourceDir() / "tests/content", SourceDir() / "content"};
    options.beforeBoot = [this] {
        for (const auto& [path, json] : _setup.content) {
            const Json shipped = Json::Parse(engine::Content::Read(path).value_or("null"));
            engine::Content::Put(path, Merged(shipped, Json::Parse(json)).Dump());
        }
        // Taken out of the setup, so only the first start writes these entries and a relaunch
        // finds what the game itself has saved.
        const Json entries = std::exchange(_setup.saved, Json::Object());
        for (const std::string& key : entries.keys()) engine::Service<engine::Storage>().save.Set(key, entries[key]);
        if (_setup.app.beforeBoot) _setup.app.beforeBoot();
    };
    _app = std::make_unique<rollcall::App>(options);
    AwaitLevel();
}

void Game::Step() {
    if (_bot) _bot->Act(Frame);
    _app->Step(Frame);
}

void Game::RunFor(float seconds) {
    for (int frames = engine::Math::RoundToInt(seconds / Frame); frames > 0; --frames) Step();
}

bool Game::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each step, so one that already holds costs no frame. An exit
    // code ends the wait early and counts as a failure as well.
    for (int frames = engine::Math::RoundToInt(seconds / Frame); frames > 0 && !engine::Application::exitCode();
         --frames) {
        if (condition()) return true;
        Step();
    }
    ADD_FAILURE() << "What the test waited for did not happen within " << seconds << " s.";
    return false;
}

void Game::AwaitLevel() {
    constexpr float UntilUncovered = 0.8f;
    if (!RunUntil([] { return playtest::Stage::Current().has_value(); }, 5))
        throw std::runtime_error("No level came up.");
    RunFor(UntilUncovered);
}

void Game::AwaitNextLevel() {
    // The old level has to go first, or AwaitLevel would be content with it.
    RunUntil([] { return !playtest::Stage::Current(); });
    AwaitLevel();
}

void Game::HandTo(playtest::BotKind bot) {
    thumb.Lift();
    _bot = playtest::MakeBot(bot, 1);
}

void Game::TakeBack() {
    _bot.reset();
}

void Game::Tap(engine::Vec2 place) {
    thumb.Press(place);
    Step();
    thumb.Lift();
    Step();
}

void Game::Press(std::string_view button) {
    SCOPED_TRACE(fmt::format("pressing {}", button));
    std::optional<engine::Vec2> place;
    // Each check stores the place it found, so once the wait succeeds the place is set and
    // current.
    const auto found = [&] { return (place = playtest::FindButton(button)).has_value(); };
    if (RunUntil(found, 20)) Tap(*place);
}

Json Game::saved(std::string_view key) const {
    return engine::JsonStore::Read(dataDir.path() / "save.json")[key];
}

}  // namespace test
