#include <gmock/gmock.h>

#include "framework/levels/Level.h"
#include "platform/PlatformFixture.h"
#include "support/game/Run.h"
#include "ui/windows/LevelStartWindow.h"

namespace rollcall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Keeps three level events and drops the rest for good, as Take has already marked them as read.
// The host's "levelStart" and "levelFail" do not pass, since the filter asks for the longer
// "levelStarted" and "levelFailed".
std::vector<std::string> WhatThePublisherHeard(test::EventReader& reader) {
    std::vector<std::string> events = reader.Take();
    std::erase_if(events, [](const std::string& event) {
        return !event.starts_with("levelStarted") && !event.starts_with("levelCompleted") &&
               !event.starts_with("levelFailed");
    });
    return events;
}

// What the player can see and press right now.
std::vector<std::string> TappableButtons() {
    std::vector<std::string> names;
    for (const playtest::Tappable& tappable : playtest::TappableButtons()) names.push_back(tappable.button->name());
    return names;
}

void PressBack(test::Game& game) {
    engine::Service<engine::Input>().PushKey(engine::Key::Back, true);
    engine::Service<engine::Input>().PushKey(engine::Key::Back, false);
    game.RunFor(0.6f);
}

TEST(InGame, BackClosesThePageOverTheSettingsAloneAndOnlyThenAsksToLeave) {
    test::Game game;
    game.Press("Settings");
    game.Press("Privacy");
    game.RunFor(0.6f);
    EXPECT_THAT(TappableButtons(), ElementsAre("Close"));
    PressBack(game);
    EXPECT_THAT(TappableButtons(), testing::AllOf(Contains("Privacy"), Not(Contains("AgainButton"))));
    PressBack(game);
    EXPECT_THAT(TappableButtons(), UnorderedElementsAre("CloseButton", "ExitButton", "AgainButton"));
    game.Press("AgainButton");
    game.RunFor(0.6f);
    EXPECT_THAT(TappableButtons(), Contains("Privacy"));
}

TEST(InGame, TheGemsButtonPaysAndSaysSoOnlyWhenItsVideoCounts) {
    const test::TempDir folder;
    for (const std::string channel : {"sucai", "common", "vivo", "oppo", "xiaomi"}) {
        for (const std::string ads : {"ready", "none", "fail"}) {
            SCOPED_TRACE(testing::Message() << channel << " " << ads);
            test::Setup setup;
            setup.Saved("SoftCurrencyAmount", 1);
            setup.app.platformFile = folder.path() / "platform.json";
            // The temporary stream is closed at the end of this statement, so the file is complete
            // before the game below starts from it.
            std::ofstream(*setup.app.platformFile) << fmt::format(R"({{"channel": "{}", "ads": "{}"}})", channel, ads);
            test::Game game(setup);
            // A new reader starts at the first line of the file, so the banner and the video
            // opened while the game started are still found.
            test::EventReader reader(game.dataDir);
            const bool isTestChannel = channel == "sucai" || channel == "common";
            const bool showsAds = !isTestChannel && ads == "ready";
            EXPECT_THAT(reader.Take(), testing::AllOf(Contains("adOpened banner").Times(showsAds),
                                                      Contains("adOpened mini_video").Times(showsAds)));

            // Without any video to show, the button is not offered; a video that fails to open is a toast.
            const bool offered = isTestChannel || ads != "none";
            ASSERT_EQ(playtest::FindButton("GetGems").has_value(), offered);
            const int presses = offered ? 2 : 0;
            for (int press = 0; press < presses; ++press) {
                game.Press("GetGems");
                game.RunFor(3);
            }
            // Every watched video pays the 50 of a first count again.
            const bool pays = isTestChannel || ads == "ready";
            // A store with ready ads goes from 1 to 101 after two presses; with "fail" both
            // presses leave it at 1.
            EXPECT_EQ(game.saved("SoftCurrencyAmount"), engine::Json(pays ? 1 + 2 * 50 : 1));
            EXPECT_THAT(reader.Take(),
                        testing::AllOf(Contains("custom ad_video_ready home_qelt").Times(pays ? presses : 0),
                                       Contains("adOpened home_qelt").Times(showsAds ? presses : 0)));
            EXPECT_TRUE(game.level().scene().FindComponent<LevelStartWindow>()->shown());
        }
    }
}

TEST(InGame, ThePublisherHearsOfEachAttemptOnceByItsShownNumber) {
    test::Game game(test::Setup().Saved("Level", 1));
    test::EventReader reader(game.dataDir);
    EXPECT_THAT(WhatThePublisherHeard(reader), IsEmpty());
    const auto attempt = [&](std::initializer_list<void (Level::*)()> steps) {
        game.Tap();
        game.RunFor(0.5f);
        for (const auto step : steps) (game.level().*step)();
        game.AwaitNextLevel();
        return WhatThePublisherHeard(reader);
    };
    // The saved level 1 is shown as 2, as the saved count starts from 0. Failing twice in one
    // attempt is told once, and the restart adds no completion. Skipping after a failure tells
    // both, and the attempt after that is 3.
    EXPECT_THAT(attempt({&Level::Fail, &Level::Fail, &Level::Restart}), ElementsAre("levelStarted 2", "levelFailed 2"));
    EXPECT_THAT(attempt({&Level::Fail, &Level::Skip}),
                ElementsAre("levelStarted 2", "levelFailed 2", "levelCompleted 2"));
    EXPECT_THAT(attempt({&Level::Win, &Level::Next}), ElementsAre("levelStarted 3", "levelCompleted 3"));
}

TEST(InGame, TheHostHearsOfEachPlayUnderOneIdFromItsStartToItsEnd) {
    test::Game game(test::Setup().Saved("Level", 1));
    test::EventReader reader(game.dataDir);
    const auto attempt = [&](void (Level::*end)()) {
        game.Tap();
        game.RunFor(0.5f);
        (game.level().*end)();
        game.RunFor(3);
        return reader.Take();
    };
    // Take returns the events of all addressees, so just the pair of start and end is required. A
    // retry after failing keeps the id L_2; winning and going on leads to L_3.
    EXPECT_THAT(attempt(&Level::Fail), testing::IsSupersetOf({"levelStart L_2", "levelFail L_2 "}));
    game.level().Restart();
    game.AwaitNextLevel();
    EXPECT_THAT(attempt(&Level::Win), testing::IsSupersetOf({"levelStart L_2", "levelFinish L_2 "}));
    game.level().Next();
    game.AwaitNextLevel();
    EXPECT_THAT(attempt(&Level::Win), testing::IsSupersetOf({"levelStart L_3", "levelFinish L_3 "}));
}

TEST(InGame, AReviewIsAskedForOnlyOnWinningAListedLevel) {
    for (const int shown : {1, 2, 3}) {
        // The setting lists the number that the player sees, so a saved level of 1 is the one that
        // prompts. Levels 1 and 3 stand on either side of it.
        test::Game game(
            test::Setup()
                .Saved("Level", shown - 1)
                .Content("Settings/GameCoreSettings", R"({"appReview": {"promptAppReviewAfterLevelEnds": [2]}})"));
        game.Tap();
        game.RunFor(0.5f);
        EXPECT_THAT(game.log.infos, Contains("[App Review] Prompt").Times(0));
        game.level().Win();
        EXPECT_THAT(game.log.infos, Contains("[App Review] Prompt").Times(shown == 2)) << shown;
    }
}

TEST(InGame, BackStopsTheVehicleUntilThePlayerStays) {
    test::Run run(test::Track().Space(100));
    run.RunFor(1);
    engine::Service<engine::Input>().PushKey(engine::Key::Back, true);
    run.RunFor(0.1f);
    // The position is read 0.1 seconds after the press, once the pause has taken hold, and has to
    // be exactly the same five seconds later.
    const float z = run.position().z;
    run.RunFor(5);
    EXPECT_EQ(run.position().z, z);
    run.Press("AgainButton");
    run.RunFor(1);
    EXPECT_GT(run.position().z, z + 1);
    EXPECT_EQ(run.captured(), 1);
}

}  // namespace
}  // namespace rollcall
