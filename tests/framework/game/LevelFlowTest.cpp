/*
 * Plays whole levels through the real loading, saving and reloading, and checks which level comes
 * next and what the save holds. Calls on the level such as Restart, Next and Skip start a reload,
 * which AwaitReload must see through before the new level is looked at; a reference to the old
 * level is of no use after that. The LevelChoice tests start from a given save to pin down how a
 * number becomes a level, and the FatalFailures tests expect exit code 1 and a single error.
 */
#include <climits>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "framework/QJSgnl.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/game/SmallGame.h"
#include "framework/levels/BonusLevelsModel.h"
#include "framework/levels/LevelItem.h"
#include "framework/windows/TransitionOverlay.h"

namespace rollcall {
namespace {

using engine::Json;
using test::SmallGame;
using testing::ElementsAre;
using testing::HasSubstr;

// The levels A to D, of which the given ones come round again.
test::SmallSetup FourLevels(std::string_view loop, std::string_view loopable, std::string save) {
    // Level B becomes the asset "B", built from the template of Small/One with its own name, and
    // is referred to as "@B". With "BCD" as loopable, the first list holds all four levels and the
    // second the last three, in the same order.
    test::SmallSetup setup{.save = std::move(save)};
    std::vector<Json> all, again;
    for (const char name : {'A', 'B', 'C', 'D'}) {
        setup.content[{name}] = fmt::format(R"({{"template": "@Small/One", "Level": {{"_levelName": "{}"}}}})", name);
        all.emplace_back(std::string{'@', name});
        if (loopable.find(name) != std::string_view::npos) again.push_back(all.back());
    }
    const Json levels = Json::Object({{"all", Json::Array(all)}, {"loopable", Json::Array(again)}});
    setup.settings =
        fmt::format(R"({{"levelsSettings": {{"levelsLoop": "{}", "levelsCollection": {}}}}})", loop, levels.Dump());
    return setup;
}

TEST(LevelFlow, FailRestartWinAndSkipGoThroughReloadsAndSurviveARelaunch) {
    SmallGame game;
    EXPECT_EQ(engine::Scenes::loaded().size(), 1u) << "the loading scene is gone";
    EXPECT_EQ(engine::Scenes::active().name(), "GameScene");
    EXPECT_TRUE(game.level().started());

    game.level().Play();
    // These 5 are lost with the failed play: after the win and the relaunch, 7 have been earned,
    // not 12.
    game.Get<SoftCurrencyController>().Collect(5);
    game.level().Fail();
    game.level().Restart();
    game.AwaitReload();
    EXPECT_EQ(game.level().levelName(), "One");
    EXPECT_FALSE(game.level().failed());
    EXPECT_EQ(game.saved("LevelPrevPlayedWin"), Json(false));

    game.Get<SoftCurrencyController>().Collect(7);
    game.level().Finish();
    game.level().Win();
    // The win itself saves the progress, before Next is called.
    EXPECT_EQ(game.saved("Level"), Json(1)) << "quitting at the win window loses nothing";
    game.level().Next();
    game.AwaitReload();
    EXPECT_EQ(game.level().levelName(), "Two");
    // Moving on must also release the level left behind, or the assets would pile up.
    EXPECT_FALSE(engine::AssetRef("Small/One").isLoaded());

    game.Relaunch();
    EXPECT_EQ(game.level().levelName(), "Two");
    EXPECT_EQ(game.Get<SoftCurrencyController>().earned(), 7);

    game.level().Fail();
    game.level().Skip();
    // The second Skip comes while the first is under way and must not count: the number goes from
    // 1 to 2, not 3.
    game.level().Skip();
    game.AwaitReload();
    EXPECT_EQ(game.saved("Level"), Json(2));
    EXPECT_EQ(game.saved("LevelPrevPlayedWin"), Json(true));
    // Past the last of the two levels the first one returns, now in the second loop.
    EXPECT_EQ(game.level().levelName(), "One");
    EXPECT_EQ(LevelManager::instance().loop(), 2);
}

// Crossing the finish line wins the play: a restart from within the end game leaves the level number, and the next
// choice of a random level treats the play as won.
TEST(LevelFlow, ARestartFromTheEndGameCountsTheFinishedPlayAsWon) {
    SmallGame game;
    game.level().Play();
    game.level().Fail();
    game.level().Restart();
    game.AwaitReload();
    // The save has to say false here, so that the true further down can only come from the
    // finished play.
    ASSERT_EQ(game.saved("LevelPrevPlayedWin"), Json(false));

    game.level().Play();
    game.level().Finish();
    game.level().Restart();
    game.AwaitReload();
    EXPECT_EQ(game.saved("LevelPrevPlayedWin"), Json(true));
    EXPECT_EQ(LevelManager::instance().levelNumber(), 0);
    EXPECT_EQ(game.level().levelName(), "One");
}

TEST(LevelFlow, AWinStillBeingWrittenAsTheGameQuitsIsThereAtTheNextLaunch) {
    SmallGame game;
    engine::JsonStore& save = engine::Service<engine::Storage>().save;
    // A slow disk: the quit comes while the win is being written.
    save.sabotage = [](engine::JsonStore::WriteStep step) {
        if (step == engine::JsonStore::WriteStep::Sync) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Zero lets the write step go on as usual; an error number would make it fail.
        return 0;
    };
    game.level().Finish();
    game.level().Win();
    game.Relaunch();
    EXPECT_EQ(game.level().levelName(), "Two");
}

TEST(LevelFlow, TheOldLevelStaysUntilTheScreenIsCovered) {
    SmallGame game;
    // This reference tells when the level is gone, so it can be asked even after the reload.
    const engine::Ref<Level> old = &game.level();
    bool coveredOverOldLevel = false;
    old->hub->Get<QJSgnl::ITransitionOverlaySignals::ShowComplete>().On([&] { coveredOverOldLevel = !old.expired(); });
    old->Restart();
    game.RunFor(0.5f);
    // Half a second after the restart the old level must still be there.
    ASSERT_TRUE(old);
    game.AwaitReload();
    EXPECT_TRUE(coveredOverOldLevel);
    EXPECT_EQ(game.level().scene().FindComponent<SimpleBlackoutTO>(), nullptr) << "uncovered again";
}

TEST(LevelFlow, OnlyTheFirstOutcomeCounts) {
    SmallGame game;
    std::string heard;
    Level& level = game.level();
    level.hub->Get<QJSgnl::LevelSignals::Ready>().On([&] { heard += "ready "; });
    level.hub->Get<QJSgnl::LevelSignals::Finish>().On([&] { heard += "finish "; });
    level.hub->Get<QJSgnl::LevelSignals::Win>().On([&] { heard += "win "; });
    level.hub->Get<QJSgnl::LevelSignals::Fail>().On([&] { heard += "fail "; });
    // The level is already initialized, so no "ready" is heard. Finish and Fail are heard once,
    // and after the failure a Win is ignored.
    for (auto step : {&Level::Initialize, &Level::Finish, &Level::Finish, &Level::Fail, &Level::Win, &Level::Fail}) {
        (level.*step)();
    }
    EXPECT_EQ(heard, "finish fail ");
    // Finishing already counts as won, and the failure doesn't take that back. The progress,
    // however, is left alone: no level number is saved.
    EXPECT_TRUE(level.won() && level.failed());
    EXPECT_TRUE(game.saved("Level").isNull());
}

// Asked for as the bonus dialog asks, and known for a bonus level by the bonus controller of each load, so that the
// normal level after it moves the progress again.
TEST(LevelFlow, ARequestedBonusLevelIsPlayedOnceAndMovesNoProgress) {
    SmallGame game({.settings = R"({"bonusLevels": {"enable": true}})"});
    // Fetched once and used across the reloads, as the model outlives the scene.
    auto& bonus = game.Get<BonusLevelsModel>();
    ASSERT_FALSE(bonus.isCurrLevelBonus);
    bonus.levelRefToPlay = engine::AssetRef("Small/Two");
    LevelManager::instance().RequestLevelToLoadNext(bonus.levelRefToPlay);
    game.level().Restart();
    game.AwaitReload();
    EXPECT_EQ(game.level().levelName(), "Two");
    EXPECT_TRUE(bonus.isCurrLevelBonus);

    game.level().Win();
    // Neither the win nor the skip of the bonus level touches the saved number, so the level that
    // was interrupted comes back.
    game.level().Skip();
    game.AwaitReload();
    EXPECT_EQ(game.level().levelName(), "One");
    EXPECT_FALSE(bonus.isCurrLevelBonus);
    EXPECT_TRUE(game.saved("Level").isNull());
    EXPECT_EQ(game.saved("LevelPrevPlayedWin"), Json(false));

    game.level().Win();
    EXPECT_EQ(game.saved("Level"), Json(1));
    EXPECT_EQ(game.saved("LevelPrevPlayedWin"), Json(true));
}

TEST(LevelFlow, OnlyAFinisherFinishesTheLevel) {
    // Carries no code: having the interface is what makes an object a finisher.
    struct Runner : engine::Component, IFinisher {};
    SmallGame game({.content = {
                        {"Small/One", R"({"Level": {}, "QJLevelFacade": {}, "LevelInstaller": {}, "children": [
                            {"FinishTriggerEnter": {}, "BoxCollider": {"_isTrigger": true}},
                            {"name": "Stone", "SphereCollider": {}, "Rigidbody": {"_isKinematic": true}},
                            {"name": "Player", "position": [0, 0, -9], "Rigidbody": {"_isKinematic": true},
                             "children": [{"SphereCollider": {}}]}]})"},
                    }});
    // The stone lies in the trigger from the start and must not finish the level. The player
    // begins 9 units away and has its collider on a child, while the finisher sits on the parent,
    // so it has to be found from there.
    engine::Transform& player = *game.level().transform().Find("Player");
    player.object().AddComponent<Runner>();
    game.RunFor(0.1f);
    EXPECT_FALSE(game.level().finished());
    player.setPosition({});
    game.RunFor(0.1f);
    EXPECT_TRUE(game.level().finished());
}

TEST(LevelChoice, AnySavedNumberFindsALevel) {
    struct Case {
        const char *loop, *loopable;
        int number;
        std::string level;
    };
    // Once all four have been played, the number is taken modulo the length of the loopable list:
    // 4 % 3 = 1 is C, and INT_MAX % 3 = 1 as well. With an empty list all levels repeat, so 7 % 4
    // = 3 is D. Negative numbers give the first level. The random loop also keeps the order the
    // first time round, and with one loopable level it has no choice.
    for (const auto& [loop, loopable, number, level] : std::vector<Case>{
             {"Repeat", "BCD", 3, "D"},
             {"Repeat", "BCD", 4, "C"},
             {"Repeat", "BCD", -7, "A"},
             {"Repeat", "BCD", INT_MAX, "C"},
             {"Repeat", "", 7, "D"},
             {"RandomAfterFirst", "BCD", 2, "C"},
             {"RandomAfterFirst", "BCD", -1, "A"},
             {"RandomAfterFirst", "C", 9, "C"},
         }) {
        SCOPED_TRACE(fmt::format("{} over '{}' at {}", loop, loopable, number));
        SmallGame game(FourLevels(loop, loopable, fmt::format(R"({{"Level": {}}})", number)));
        EXPECT_EQ(game.level().levelName(), level);
        // The index counts in the list of all levels, even when the level was picked from the
        // loopable ones.
        EXPECT_EQ(LevelManager::instance().actualLevelIndex(), level[0] - 'A');
        game.level().Win();
        EXPECT_GT(game.saved("Level").integer(), 0) << "a win never wraps the number round";
    }
}

TEST(LevelChoice, TheRandomLoopRepeatsALostLevelAndNeverAWonOne) {
    SmallGame game(
        FourLevels("RandomAfterFirst", "BCD", R"({"Level": 4, "LevelPrevPlayed": 3, "LevelPrevPlayedWin": false})"));
    std::set<std::string> played;
    // A round loses the level, gets it again, wins it and must then get another one. A is not
    // loopable and never returns; the set is sorted, so the order in the check below is certain.
    for (int round = 0; round < 12; ++round) {
        const std::string name = game.level().levelName();
        played.insert(name);
        game.level().Fail();
        game.level().Restart();
        game.AwaitReload();
        EXPECT_EQ(game.level().levelName(), name);
        game.level().Win();
        game.level().Next();
        game.AwaitReload();
        EXPECT_NE(game.level().levelName(), name);
    }
    EXPECT_THAT(played, ElementsAre("B", "C", "D"));
}

// The last level may be one that the loopable list no longer holds, after an update that shortened it, or none.
TEST(LevelChoice, ALostLevelThatIsNotOnTheLoopableListGivesWayToADraw) {
    for (const int previous : {3, 7, -1}) {
        SCOPED_TRACE(previous);
        SmallGame game(
            FourLevels("RandomAfterFirst", "BCD",
                       fmt::format(R"({{"Level": 5, "LevelPrevPlayed": {}, "LevelPrevPlayedWin": false}})", previous)));
        EXPECT_THAT(game.level().levelName(), testing::AnyOf("B", "C", "D"));
        const Json chosen = game.saved("LevelPrevPlayed");
        // The saved number counts in the loopable list, so B is 0 and D is 2; that is why 3 is
        // already outside it. It is saved when the level is chosen, before the play has an
        // outcome.
        EXPECT_EQ(chosen, Json(game.level().levelName()[0] - 'B'));
        game.level().Fail();
        game.level().Restart();
        game.AwaitReload();
        EXPECT_EQ(game.saved("LevelPrevPlayed"), chosen) << "and that one is played again once lost";
    }
}

TEST(FatalFailures, AGameThatCannotStartEndsWithOneLine) {
    struct Case {
        test::SmallSetup setup;
        const char* line;
    };
    // Asks for something that nobody has bound in this scene.
    const auto needy = [](engine::Container& scene) { scene.Resolve<LevelItem>(); };
    // Each case breaks one thing: no levels, a component name that doesn't exist (the misspelling
    // is intended), a level without its installer, an empty project context, an unmet dependency.
    // The line must name the culprit, and no follow-up errors may join it.
    for (const auto& [setup, line] : std::vector<Case>{
             {{.settings = R"({"levelsSettings": {"levelsCollection": {"all": []}}})"}, "there are no levels"},
             {{.content = {{"Small/One", R"({"Levle": {}})"}}}, "Small/One"},
             {{.content = {{"Small/One", R"({"Level": {}})"}}}, "LevelInstaller"},
             {{.content = {{"PreProjectContext", "{}"}}}, "Could not find PreProjectContext component"},
             {{.scene = needy}, "LevelItem"},
         }) {
        SCOPED_TRACE(line);
        SmallGame game(setup);
        EXPECT_EQ(engine::Application::exitCode(), 1);
        EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr(line)));
    }
}

TEST(FatalFailures, AWinThatCannotBeSavedEndsTheApp) {
    SmallGame game({.save = R"({"Level": 1})"});
    engine::JsonStore& save = engine::Service<engine::Storage>().save;
    // Every write step now reports a full disk.
    save.sabotage = [](auto) { return ENOSPC; };
    // Refused in the win's own frame, before anything counts it as saved.
    engine::Guarded([&] { game.level().Win(); });
    save.sabotage = nullptr;
    EXPECT_EQ(engine::Application::exitCode(), 1);
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("save.json")));
    // The number is still the one from before, not 2: a win that wasn't written doesn't show as
    // saved.
    EXPECT_EQ(game.saved("Level"), Json(1));
}

}  // namespace
}  // namespace rollcall
