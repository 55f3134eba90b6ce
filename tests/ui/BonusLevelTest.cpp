/*
 * Checks when a bonus level is offered, how the offer can be put off or taken up, and what winning
 * or losing one leaves behind. Each test boots a game through AtSavedLevel, drives it with
 * presses, taps and relaunches, and reads the title, the open windows or the logged events. Saved
 * levels count from zero, so saved level 9 is the shown level 10.
 */
#include "framework/bonus/BonusLevelRunButton.h"
#include "framework/bonus/BonusLevelWindow.h"
#include "framework/bonus/BonusLevelsController.h"
#include "framework/progress/StepProgressDisplay.h"
#include "ui/Screens.h"
#include "ui/windows/LevelFailWindow.h"
#include "ui/windows/LevelStartWindow.h"

namespace test {
namespace {

using namespace rollcall;

// Two bonus levels, at the shown levels 10 and 20; the second cannot be won.
Setup AtSavedLevel(int level) {
    // Revive is off, so that a crash leads straight to the fail window.
    return Setup()
        .Levels({Track().text()})
        .Saved("Level", level)
        .Content("Test/Bonus1", Track().text())
        .Content("Test/Bonus2", Track().Wall(99).text())
        .Content("Test/Bonuses", R"({"type": "BonusLevelsCollection", "_levelsRef": ["@Test/Bonus1", "@Test/Bonus2"]})")
        .Content(CoreSettings, R"({"revive": {"enable": false}, "bonusLevels": {
            "enable": true, "startFrom": 10, "bonusLevelsInterval": 10, "collection": "@Test/Bonuses", "playThroughRV": false}})");
}

std::string Title(Game& game) {
    return TextAt(Await<LevelStartWindow>(game), "Title");
}

// Saved 9 and 19 are shown as 10 and 20, where the dialog opens. Saved 10 and 18 lie between the
// two offers, so only the button is left. Saved 29 would be due for a third, but the collection
// holds two.
TEST(BonusLevel, IsOfferedWhenDueAndKeptAsAButtonUntilTheNext) {
    struct Case {
        int level;
        bool dialog, button;
    };
    for (const auto [level, dialog, button] : {Case{8, false, false}, Case{9, true, false}, Case{10, false, true},
                                               Case{18, false, true}, Case{19, true, false}, Case{29, false, false}}) {
        Game game(AtSavedLevel(level));
        game.RunFor(1);
        EXPECT_EQ(game.Find<BonusLevelWindow>() != nullptr, dialog) << level;
        EXPECT_EQ(CanPress("BonusLevel"), button) << level;
    }
}

TEST(BonusLevel, CanBeDeclinedReopenedAndWon) {
    Game game(AtSavedLevel(9));
    Await<BonusLevelWindow>(game, 1);
    // A tap beside the dialog must neither answer the offer nor start the level under it.
    game.Tap({0.05f, 0.05f});
    DoublePress(game, "Close");
    game.RunFor(1);
    EXPECT_EQ(game.Find<BonusLevelWindow>(), nullptr);
    EXPECT_TRUE(Await<LevelStartWindow>(game).shown());
    EXPECT_TRUE(CanPress("BonusLevel"));

    game.Relaunch();
    game.RunFor(1);
    EXPECT_EQ(game.Find<BonusLevelWindow>(), nullptr);
    DoublePress(game, "BonusLevel");
    game.Press("Continue");
    game.AwaitNextLevel();
    EXPECT_EQ(Title(game), "钻石关卡1");
    EXPECT_EQ(game.Find<SeasonsProgressDisplay>(), nullptr);
    EXPECT_EQ(game.Find<BonusLevelRunButton>(), nullptr);

    // The first bonus track has no wall, so a bot that does nothing wins it.
    game.HandTo(playtest::BotKind::Idle);
    game.AwaitNextLevel();
    game.TakeBack();
    // The second pass comes after a relaunch, so the win must have been stored. The title is still
    // level 10, because a bonus level does not use up the ordinary one.
    for (int starts = 0; starts < 2; ++starts) {
        game.RunFor(1);
        EXPECT_EQ(Title(game), "第10关");
        EXPECT_EQ(game.Find<BonusLevelRunButton>(), nullptr);
        EXPECT_EQ(game.Find<BonusLevelWindow>(), nullptr);
        game.Relaunch();
    }
}

TEST(BonusLevel, ALostOneCanOnlyBeTriedAgain) {
    Game game(AtSavedLevel(19));
    game.Press("Continue");
    game.AwaitNextLevel();
    game.Tap();
    Await<LevelFailWindow>(game, 3);
    EXPECT_FALSE(CanPress("Video") || CanPress("NoThanks"));
    game.Press("Continue");
    game.AwaitNextLevel();
    EXPECT_EQ(Title(game), "钻石关卡2");
    // The wall shows that the same bonus track was loaded again, not just its title.
    EXPECT_NE(game.level().transform().Find("Items/Wall"), nullptr);
    EXPECT_EQ(game.saved("Level"), 19);
}

TEST(BonusLevel, ThroughAVideoItHasNoOtherWayIn) {
    Game game(AtSavedLevel(9).Content(CoreSettings, R"({"bonusLevels": {"playThroughRV": true}})"));
    Await<BonusLevelWindow>(game, 3);
    EXPECT_FALSE(CanPress("Close") || CanPress("Continue"));
    game.Press("NoThanks");
    game.Press("BonusLevel");
    game.Press("Video");
    game.AwaitNextLevel();
    EXPECT_EQ(Title(game), "钻石关卡1");
    EXPECT_EQ(CountEvents(game, "ad_video_ready", "mission_qelt"), 1);
}

TEST(BonusLevel, DecliningFreesTheTrack) {
    Game game(AtSavedLevel(9));
    game.Press("Close");
    game.RunFor(1);
    game.Tap();
    EXPECT_FALSE(Await<LevelStartWindow>(game).shown());
}

}  // namespace
}  // namespace test
