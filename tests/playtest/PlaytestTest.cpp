#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/storage/Storage.h"
#include "playtest/Playtest.h"
#include "playtest/Referee.h"
#include "support/engine/TestEngine.h"

namespace playtest {
namespace {

using engine::Json;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int Levels = 30;
// Each tenth level has a bonus level before it.
constexpr int RunsInALoop = Levels + 3;

struct Reports {
    std::vector<std::string> Column(std::string_view key) const {
        std::vector<std::string> column;
        for (const Json& run : runs) column.push_back(run[key].string());
        return column;
    }

    std::set<std::string> vehicles() const {
        std::set<std::string> driven;
        for (const Json& run : runs) {
            for (const Json& vehicle : run["vehicles"].items()) driven.insert(vehicle.string());
        }
        return driven;
    }

    std::vector<Json> runs;
    Json summary;
};

// The shipped game from a fresh data folder, with what is in `contentRoots` laid over it.
Reports PlayWith(Options options, std::string_view save, bool& wentWell) {
    const test::TempDir dataDir;
    options.game.dataDir = dataDir.path();
    options.game.contentRoots.push_back(test::SourceDir() / "content");
    options.game.beforeBoot = [entries = Json::Parse(save)] {
        for (const std::string& key : entries.keys()) engine::Service<engine::Storage>().save.Set(key, entries[key]);
    };
    Reports reports;
    wentWell = Play(options, [&](const Json& report) { reports.runs.push_back(report); });
    reports.summary = reports.runs.back();
    reports.runs.pop_back();
    return reports;
}

// The same; a stall or an error in the log fails the test.
Reports PlayWith(Options options, std::string_view save = "{}") {
    const engine::Log::Listener printer = engine::Log::Printer(engine::Log::Level::Error);
    bool wentWell = false;
    Reports reports = PlayWith(std::move(options), save, wentWell);
    EXPECT_TRUE(wentWell);
    return reports;
}

TEST(Campaign, TheCarefulBotWinsEveryLevelAndGoesOnIntoTheSecondLoop) {
    const Reports reports = PlayWith({.runs = 40});
    ASSERT_THAT(reports.runs, SizeIs(40));
    EXPECT_THAT(reports.Column("outcome"), Each("won"));
    EXPECT_GT(reports.runs.back()["level"].integer(), Levels);
    EXPECT_THAT(reports.vehicles(),
                testing::IsSupersetOf({"Unicycle", "Motorcycle", "Car", "Bus", "Tank", "Helicopter", "Airplane"}));
    EXPECT_THAT(reports.Column("endGame"),
                testing::IsSupersetOf({"blocks", "counters", "stairs", "walls", "spheres", "rhombus", "rings"}));
    // The forty runs' play, pinned: any change of how the game plays, however small, changes this hash. When play
    // changes on purpose, the new hash goes in with the change, and the commit says why it moved.
    EXPECT_EQ(reports.summary["hash"].string(), "01fef72a21002621");

    // Over the thirty levels of the first loop, bonus levels aside, each end game comes three to six times and
    // none three levels running.
    std::vector<std::string> endGames;
    for (const Json& run : reports.runs) {
        if (!run["bonus"].boolean() && run["level"].integer() <= Levels) endGames.push_back(run["endGame"].string());
    }
    ASSERT_THAT(endGames, SizeIs(Levels));
    for (const char* endGame : {"blocks", "counters", "stairs", "walls", "spheres", "rhombus", "rings"})
        EXPECT_THAT(endGames, Contains(endGame).Times(testing::AllOf(testing::Ge(3), testing::Le(6)))) << endGame;
    for (size_t level = 2; level < endGames.size(); ++level) {
        EXPECT_FALSE(endGames[level] == endGames[level - 1] && endGames[level] == endGames[level - 2])
            << endGames[level] << " on levels " << level - 1 << " to " << level + 1;
    }
}

TEST(Campaign, TheFirstAlternativesWinItWithTheAlternativeLists) {
    const Reports reports = PlayWith({.runs = RunsInALoop}, R"({
        "VehiclesSaveData": {"_selectedVehicles": ["Monowheel", "Chopper", "Buggy", "Truck", "Mammoth", "Drone", "Biplane"]},
        "ConfigProperties": {"_configs": {"AltLevelsWherePossible": true}}})");
    EXPECT_THAT(reports.Column("outcome"), Each("won"));
    EXPECT_THAT(reports.vehicles(), testing::IsSupersetOf({"Monowheel", "Mammoth", "Biplane"}));
    // Level 19 of that list never lets the player past the motorcycle's rung.
    EXPECT_EQ(reports.runs.at(19)["endGame"], Json("counters"));
}

TEST(Campaign, TheSecondAlternativesWinIt) {
    const Reports reports = PlayWith({.runs = RunsInALoop}, R"({"VehiclesSaveData": {"_selectedVehicles":
        ["Hoverboard", "Segway", "F1", "Tractor", "Missile Launcher Truck", "Tiltrotor", "Twinjet"]}})");
    EXPECT_THAT(reports.Column("outcome"), Each("won"));
    EXPECT_THAT(reports.vehicles(), testing::IsSupersetOf({"Hoverboard", "Missile Launcher Truck", "Twinjet"}));
}

// The level itself, past the bonus level that may stand before it.
Json PlayLevel(int level, BotKind bot, std::string_view save = "{}") {
    return PlayWith({.bot = bot, .level = level, .runs = level % 10 == 0 ? 2 : 1}, save).runs.back();
}

// Each level on its own, in two tests of about the same length that together play all of them.
class EveryLevel : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EveryLevel, IsWonAtTheLowestRank) {
    const auto [first, last] = GetParam();
    for (int level = first; level <= last; ++level)
        EXPECT_EQ(PlayLevel(level, BotKind::Careful, R"({"GameComplexityTunerBias": 0})")["outcome"], Json("won"))
            << level;
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryLevel, testing::Values(std::pair(1, 17), std::pair(18, Levels)),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return fmt::format("From{}To{}", info.param.first, info.param.second);
                         });

TEST(Campaign, WithoutSteeringOnlyTheFirstLevelsAreSafe) {
    EXPECT_EQ(PlayLevel(1, BotKind::Idle)["outcome"], Json("won"));
    for (int level = 4; level <= Levels; ++level)
        EXPECT_EQ(PlayLevel(level, BotKind::Idle)["outcome"], Json("failed")) << level;
}

TEST(Playtest, TheRecklessBotLosesAndStartsTheLevelAgain) {
    const Reports reports = PlayWith({.bot = BotKind::Reckless, .level = 4, .runs = 2});
    EXPECT_THAT(reports.Column("outcome"), ElementsAre("failed", "failed"));
    EXPECT_EQ(reports.runs.back()["level"], Json(4));

    // The worst frames of each run and of the whole are told worst first, with where they fell; the first frame,
    // which waits for the boot, is not among them.
    const auto expectWorst = [](const Json& report, int firstFrame, int lastFrame) {
        const std::vector<Json>& worst = report["worstFrames"].items();
        ASSERT_THAT(worst, SizeIs(8));
        for (size_t rank = 0; rank < worst.size(); ++rank) {
            const Json& frame = worst[rank];
            EXPECT_THAT(frame["frame"].integer(), testing::AllOf(testing::Ge(firstFrame), testing::Le(lastFrame)));
            SCOPED_TRACE(frame.Dump());
            // Before the first level stands, no level has been chosen.
            const bool loading = frame["state"] == Json("loading");
            EXPECT_TRUE(frame["level"] == Json(4) || (loading && frame["level"] == Json(0)));
            EXPECT_THAT(frame["state"].string(), testing::AnyOf("loading", "Start", "Play", "End"));
            EXPECT_NEAR(frame["ms"].number(), frame["stepMs"].number() + frame["drawMs"].number(), 0.11);
            if (rank > 0) {
                EXPECT_LE(frame["ms"].number(), worst[rank - 1]["ms"].number());
            }
        }
        EXPECT_NEAR(worst.front()["ms"].number(), report["frameMs"]["max"].number(), 0.051);
    };
    const auto lastFrameOf = [](const Json& run) {
        int last = 0;
        for (const Json& frame : run["worstFrames"].items()) last = std::max<int>(last, frame["frame"].integer());
        return last;
    };
    const int frames = static_cast<int>(reports.summary["frames"].integer());
    expectWorst(reports.runs.front(), 2, frames);
    expectWorst(reports.runs.back(), lastFrameOf(reports.runs.front()) + 1, frames);
    expectWorst(reports.summary, 2, frames);
    // And by processor time.
    const std::vector<Json>& mostWork = reports.summary["mostWorkFrames"].items();
    ASSERT_THAT(mostWork, SizeIs(8));
    EXPECT_NEAR(mostWork.front()["processorMs"].number(), reports.summary["frameProcessorMs"]["max"].number(), 0.051);
    for (size_t rank = 1; rank < mostWork.size(); ++rank)
        EXPECT_LE(mostWork[rank]["processorMs"].number(), mostWork[rank - 1]["processorMs"].number());
    const double ratio = reports.summary["frameMs"]["max"].number() / reports.summary["frameMs"]["p50"].number();
    EXPECT_NEAR(reports.summary["worstOverMedian"].number(), ratio, ratio / 100);
}

TEST(Playtest, AWindowWithoutAWayOnStallsTheRunAtOnce) {
    std::ostringstream text;
    text << std::ifstream(test::SourceDir() / "content/UI/Windows/Fail.json").rdbuf();
    const std::string window = std::move(text).str();
    const std::string offer = R"("RVOfferPanel": { "panelType": "FailPanel", "_txtRVTop": null },)";
    ASSERT_NE(window.find(offer), std::string::npos);
    // The fail window's buttons are all there, but no tap reaches one that the player can see and press.
    enum Where { OnTheOffer, OnTop };
    const std::tuple<std::string_view, Where, std::string_view> traps[] = {
        {"disabled", OnTheOffer, R"("CanvasGroup": { "interactable": false },)"},
        {"unseen", OnTheOffer, R"("CanvasGroup": { "alpha": 0 },)"},
        {"covered", OnTop, R"(, { "template": "@UI/Kit/Backdrop", "Image": { "color": "#00000000" } })"},
    };
    constexpr int Fps = 20;
    for (const auto& [name, where, what] : traps) {
        SCOPED_TRACE(name);
        const test::TempDir content;
        std::filesystem::create_directories(content.path() / "UI/Windows");
        std::string patched = window;
        patched.insert(where == OnTop ? patched.rfind(']') : patched.find(offer) + offer.size(), what);
        std::ofstream(content.path() / "UI/Windows/Fail.json") << patched;

        bool wentWell = true;
        const Reports reports = PlayWith(
            {.game = {.contentRoots = {content.path()}}, .bot = BotKind::Reckless, .level = 4, .runs = 2, .fps = Fps},
            "{}", wentWell);
        EXPECT_FALSE(wentWell);
        ASSERT_THAT(reports.Column("outcome"), ElementsAre("failed", "stalled"));
        EXPECT_EQ(reports.runs.back()["trapped"], Json("Fail"));
        // Long before a run would stall for want of an outcome.
        const float seconds = reports.runs.front()["seconds"].number() + Referee::MostSecondsTrapped + 5;
        EXPECT_LT(reports.summary["frames"].integer(), seconds * Fps);
    }
}

TEST(Playtest, PicturesEachWindowAndWhatTheBackKeyBringsUpOverIt) {
    const test::TempDir shots;
    const Reports reports =
        PlayWith({.bot = BotKind::Reckless, .level = 4, .runs = 2, .shots = shots.path(), .back = true});
    EXPECT_THAT(reports.Column("outcome"), ElementsAre("failed", "failed"));
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shots.path())) names.insert(entry.path().stem());
    // The revive offer and the fail window of each run, each followed by the picture after the key.
    ASSERT_THAT(names, SizeIs(8));
    for (auto name = names.begin(); name != names.end(); std::advance(name, 2)) {
        EXPECT_EQ(*std::next(name), fmt::format("{:06}-back", std::stoi(*name) + 1)) << *name;
    }
}

TEST(Playtest, TheFrameRateDoesNotDecideARun) {
    for (const int fps : {30, 144})
        EXPECT_THAT(PlayWith({.runs = 3, .fps = fps}).Column("outcome"), Each("won")) << fps;
}

TEST(Playtest, ASeedAlwaysGivesTheSamePlay) {
    const auto hash = [](std::uint64_t seed) {
        return PlayWith({.game = {.seed = seed}, .bot = BotKind::Monkey, .level = 2, .frames = 3000}).summary["hash"];
    };
    EXPECT_EQ(hash(1), hash(1));
    EXPECT_NE(hash(1), hash(2));
}

TEST(Playtest, TheMonkeyBreaksNothing) {
    // On channels with and without ads, whether they are served or not.
    const std::tuple<int, const char*, const char*> plays[] = {
        {1, "common", "ready"}, {5, "vivo", "none"}, {10, "oppo", "fail"}, {20, "xiaomi", "ready"}};
    for (const auto& [level, channel, ads] : plays) {
        SCOPED_TRACE(channel);
        const test::TempDir folder;
        const std::filesystem::path platform = folder.path() / "platform.json";
        std::ofstream(platform) << fmt::format(R"({{"channel": "{}", "ads": "{}"}})", channel, ads);
        PlayWith({.game = {.platformFile = platform, .seed = static_cast<std::uint64_t>(level)},
                  .bot = BotKind::Monkey,
                  .level = level,
                  .frames = 10'000},
                 R"({"SoftCurrencyAmount": 2000})");
    }
}

}  // namespace
}  // namespace playtest
