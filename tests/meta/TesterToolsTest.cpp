/*
 * Plays the game as a tester would and checks the cheat panel, the console commands and the A/B
 * test switches. Taps, typed keys and console lines go in through the Tester helper, and results
 * are read back from the level number, the saved values, the config switches and the log. The
 * input helpers advance the game before they return, so their effect can be checked next. Whatever
 * reloads the level needs a wait for the next level before the check, and Relaunch separates what
 * is remembered from what lasts only for the session.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/core/Screen.h"
#include "engine/debug/Console.h"
#include "engine/debug/ConsoleWindow.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/levels/BonusLevelsModel.h"
#include "framework/levels/LevelManager.h"
#include "framework/modules/debug/CheatAndDebugService.h"
#include "framework/modules/debug/CheatPanelGUI.h"
#include "framework/modules/debug/DebugAids.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "meta/tuning/AbTests.h"
#include "support/game/Game.h"

namespace rollcall {
namespace {

// Doubled braces are fmt escapes, so OnDevice("tester") yields {"deviceId": "tester", "channel":
// "common"}. The arguments go in unescaped and must not contain quotes or backslashes.
test::Setup OnDevice(const std::string& id, const std::string& channel = "common") {
    return test::Setup().Content("platform", fmt::format(R"({{"deviceId": "{}", "channel": "{}"}})", id, channel));
}

// The game in a tester's hands.
struct Tester : test::Game {
    explicit Tester(test::Setup setup = OnDevice("tester")) : Game(std::move(setup)) {}

    // Tap takes fractions of the screen, not pixels: on 1080 by 1920 this lands at about (11,
    // 1910). The short run gives the panel time to appear or go.
    void TapCorner() {
        Tap({0.01f, 0.995f});
        RunFor(0.1f);
    }
    // The button must be on screen at this moment, because value() has no fallback for a missing
    // one; open the panel first. The offset is counted in button widths from the centre, which is
    // how a control without a label of its own, next to a labelled button, can be reached.
    void TapGui(std::string_view label, float buttonsToTheRight = 0) {
        const engine::Rect button = engine::Gui::FindButton(label).value();
        const engine::Vec2 offset(button.size.x * buttonsToTheRight, 0);
        // The button rectangle is in pixels, so dividing by the screen size turns the point into
        // the fractions Tap expects.
        Tap((button.center() + offset) / engine::Vec2(engine::Screen::size()));
        RunFor(0.1f);
    }
    // Press and release go into separate frames; with both in one step the game would get no frame
    // in which the key is held.
    void Type(engine::Key key) {
        for (bool down : {true, false}) {
            engine::Service<engine::Input>().PushKey(key, down);
            Step();
        }
    }
    // The field lies right of its button: 0.75 widths from the centre is a quarter width past the
    // button's edge. The second tap, on the button itself, submits the text.
    void Jump(std::string_view text) {
        TapGui("跳转到", 0.75f);
        Type(engine::Key::End);
        // Clears what the previous jump left. The longest texts used here have 11 characters, so
        // 12 presses are enough; a longer text needs more.
        for (int i = 0; i < 12; ++i) Type(engine::Key::Backspace);
        engine::Service<engine::Input>().PushText(text);
        RunFor(0.1f);
        TapGui("跳转到");
    }
    // For commands that reload the level. A failed ASSERT leaves only this helper, so the calling
    // test carries on without having waited for a level.
    void RunAndReload(std::string_view line) {
        ASSERT_TRUE(console().Execute(line));
        AwaitNextLevel();
    }

    engine::Console& console() const { return engine::Service<engine::Console>(); }
    // Counts from zero, while the panel's jump field counts from one.
    static int levelNumber() { return LevelManager::instance().levelNumber(); }
    GCGameConfigs& configs() const { return Get<GCGameConfigs>(); }
};

// By default a device must be listed, as "tester" is and "player" is not. Turning "enable" off
// wins even on a listed device, and dropping the list requirement lets "player" in. Service and
// commands must appear or be absent together.
TEST(TesterTools, ExistOnlyWhereTheSettingsSay) {
    for (auto [device, settings, exist] : {std::tuple{"player", "{}", false},
                                           {"tester", "{}", true},
                                           {"tester", R"({"enable": false})", false},
                                           {"player", R"({"availableOnlyOnListedDevices": false})", true}}) {
        const Tester game(OnDevice(device).Content("Settings/CheatAndDebugSettings", settings));
        EXPECT_EQ(engine::Scenes::app().FindComponent<CheatAndDebugService>() != nullptr, exist);
        for (const char* command : {"fps", "ab4", "env5"})
            EXPECT_EQ(game.console().DescriptionOf(command) != nullptr, exist) << command;
    }
}

TEST(TesterTools, PanelOpensOnTestChannelsOnly) {
    for (auto [channel, opens] : {std::pair{"common", true}, {"sucai", true}, {"vivo", false}, {"xiaomi", false}}) {
        Tester game(OnDevice("tester", channel));
        game.TapCorner();
        // The warning is logged on each of these channels, even where the panel stays shut, so it
        // proves that the tap arrived and not that anything opened.
        EXPECT_THAT(game.log.warnings, testing::Contains("[CheatAndDebug] Switch cheat panel."));
        ASSERT_EQ(engine::Gui::FindButton("重启本关").has_value(), opens) << channel;
        // The close button exists only on an open panel, and TapGui would fail without it.
        if (opens) game.TapGui("x");
        EXPECT_FALSE(engine::Gui::FindButton("重启本关"));
    }
}

TEST(TesterTools, PanelRowsAreAsWideOnEveryScreen) {
    // Declared before the game so that it outlives it: the listener below keeps a reference to
    // this vector.
    std::vector<std::pair<float, float>> rooms;
    Tester game;
    engine::Container::Root().Resolve<ICheatPanelGUI>().onGUI().On(
        [&](float width, float height) { rooms.emplace_back(width, height); });
    game.TapCorner();
    // At the same pixel height, a wider screen leaves the rows less height (340 instead of 500)
    // while their width stays 305.
    for (const auto& [screen, height] : {std::pair{engine::Vec2(1080, 1920), 500.0f}, {{1440, 1920}, 340}}) {
        engine::Screen::setSize(screen);
        // Drops the sizes reported for the previous screen, so that back() can only come from the
        // new one.
        rooms.clear();
        game.RunFor(0.1f);
        ASSERT_FALSE(rooms.empty());
        EXPECT_EQ(rooms.back(), std::pair(305.0f, height)) << screen.x;
    }
}

TEST(TesterTools, PanelWalksThroughLevelsAndAddsGems) {
    Tester game;
    game.TapCorner();
    // Previous, next, restart, previous. Stepping back from level 0 stays on 0 but still loads a
    // level, which is why each press can be followed by the same wait.
    for (auto [button, level] : {std::pair{"上一关", 0}, {"N下一关", 1}, {"重启本关", 1}, {"上一关", 0}}) {
        game.TapGui(button);
        game.AwaitNextLevel();
        EXPECT_EQ(game.levelNumber(), level) << button;
    }
    game.TapGui("加100钻石");
    game.TapGui("加1000钻石");
    EXPECT_EQ(game.saved("SoftCurrencyAmount"), engine::Json(1100));
}

// On a bonus level the panel's restart plays it again, and its level steps go to that normal level.
TEST(TesterTools, PanelLeavesABonusLevelForTheLevelItNames) {
    for (auto [button, bonus, level] : {std::tuple{"重启本关", true, 0}, {"N下一关", false, 1}, {"上一关", false, 0}}) {
        // Each button needs a fresh game, since the press before it may have left the bonus level.
        Tester game;
        // The reference has to be set before the restart, which is what loads the bonus level.
        game.Get<BonusLevelsModel>().levelRefToPlay = engine::AssetRef("Levels/Bonus/1");
        LevelManager::instance().RestartLevel();
        game.AwaitNextLevel();
        ASSERT_TRUE(game.Get<BonusLevelsModel>().isCurrLevelBonus);
        game.TapCorner();
        game.TapGui(button);
        game.AwaitNextLevel();
        EXPECT_EQ(game.Get<BonusLevelsModel>().isCurrLevelBonus, bonus) << button;
        EXPECT_EQ(game.levelNumber(), level) << button;
    }
}

TEST(TesterTools, JumpFieldTakesWholeNumbersOnly) {
    Tester game;
    game.TapCorner();
    // Typed numbers count from one, so "3" opens level 2. Values out of range are clamped: 2000
    // ends at 999, and the lowest 32-bit integer ends at 0, although subtracting one from it
    // directly would overflow.
    for (auto [text, level] : {std::pair{"2000", 999}, {"-2147483648", 0}, {"3", 2}}) {
        game.Jump(text);
        game.AwaitNextLevel();
        EXPECT_EQ(game.levelNumber(), level) << text;
    }
    // The level number alone could not reveal a reload of the same level. This reference turns
    // false once the level object is gone, so it shows that none of the bad texts loaded anything.
    const engine::Ref<Level> level = &game.level();
    for (const char* text : {"", "abc", "1.5", "99999999999"}) game.Jump(text);
    game.RunFor(1);
    EXPECT_TRUE(level);
    EXPECT_EQ(game.levelNumber(), 2);
}

TEST(TesterTools, MeterAndConsoleAreRemembered) {
    Tester game;
    // The meter counts as shown when its component exists, so it is looked up anew on each call.
    const auto meterShown = [] { return engine::Scenes::app().FindComponent<FPSDisplay>() != nullptr; };
    EXPECT_FALSE(meterShown());
    game.console().Execute("fps");
    game.TapCorner();
    game.TapGui("管理日志");
    game.Relaunch();
    EXPECT_TRUE(meterShown());
    EXPECT_TRUE(
        engine::Scenes::app().FindComponent<engine::ConsoleWindow>()->GetComponent<engine::Canvas>()->enabled());
    game.console().Execute("fps");
    EXPECT_FALSE(meterShown());
    game.Relaunch();
    EXPECT_FALSE(meterShown()) << "hiding it is remembered too";
}

TEST(ConsoleCommands, FlipTheirSwitchForGoodAndShowItsStatus) {
    Tester game;
    // The order must match the command table below, because one index walks through both.
    const auto switches = [&] {
        const GCGameConfigs& c = game.configs();
        return std::vector{c.vehicleDummiesUseAddVelocity2->value(), c.excessCharacterToGem->value(),
                           c.shakeWhenTouchingBarrier->value(), c.slowMoWhenTouchingBarrier->value(),
                           c.giftWindowFullscreen->value()};
    };
    // Starting from the actual values keeps the test independent of the configured defaults.
    std::vector<bool> expected = switches();
    size_t i = 0;
    for (auto [command, text] :
         {std::pair<std::string, std::string>{" ", "Inc speed for vehicles."},
          {"stickmantogem", "Convert excess stickman to gem. AB variant - Full Title Adjustment."},
          {"shakehitswitch", "Switch shake when hit wall or glass."},
          {"slowmohitswitch", "Switch slow mo when hit wall or glass."},
          {"giftfullscreen", "Switch type of Gift Window fullscreen/pop up."}}) {
        // The first command's name is a single space; the quotes keep it together as one word.
        game.RunAndReload('"' + command + '"');
        expected[i].flip();
        // Comparing the whole list also shows that the command left the other switches alone.
        EXPECT_EQ(switches(), expected) << command;
        EXPECT_EQ(*game.console().DescriptionOf(command),
                  fmt::format("<color=#7FE3A0>{} Status: {}</color>", text, expected[i++] ? "True" : "False"));
    }
    game.Relaunch();
    EXPECT_EQ(switches(), expected);

    // Starts from 4, which is neither of the two steps: the first run sets 3, and the later ones
    // alternate to 5 and back to 3.
    game.configs().levelThemesStep->SetValue(4);
    for (int step : {3, 5, 3}) {
        game.RunAndReload("env5");
        EXPECT_EQ(*game.console().DescriptionOf("env5"),
                  fmt::format("<color=#7FE3A0>Switch environments every 5 levels. Status: {}</color>", step));
    }
}

TEST(AbTests, RemoteVariantSwitchesOnlyItsOwnFeature) {
    // The remote value is pasted into the JSON as it is, so the last case carries its own quotes
    // to be a string. An unknown number is logged as itself and switches nothing; text that is no
    // number counts as 0.
    for (auto [remote, logged, endGames, altLevels] : {std::tuple{"0", "Control (0)", false, false},
                                                       {"1", "MultiEndingSequences (1)", true, false},
                                                       {"2", "AltLevels (2)", false, true},
                                                       {"99", "99 (99)", false, false},
                                                       {R"("abc")", "Control (0)", false, false}}) {
        const Tester game(test::Setup()
                              .Content("platform", fmt::format(R"({{"remote": {{"AB_NewAdditions3": {}}}}})", remote))
                              .Content("Settings/GameplaySettings", R"({"endGames": {"enableVariants": false}})"));
        EXPECT_EQ(game.configs().enableEndGameVariants->value(), endGames) << remote;
        EXPECT_EQ(game.configs().altLevelsWherePossible->value(), altLevels) << remote;
        EXPECT_THAT(game.log.infos, testing::Contains(fmt::format(
                                        "<color=#FF427C>[ABTest] AB_NewAdditions3</color> Variant: {}", logged)));
    }
}

TEST(AbTests, CommandsSwitchVariantsUntilTheAppEnds) {
    Tester game;
    const auto switches = [&] {
        return std::pair{game.configs().enableEndGameVariants->value(), game.configs().altLevelsWherePossible->value()};
    };
    // Numbers out of range go to the nearest variant: 7 acts as 2 and -1 as 0. After that last
    // line both switches are off, so the (true, false) seen after the relaunch cannot be a
    // leftover of the commands.
    for (auto [line, endGames, altLevels] : {std::tuple{"ab4 7", false, true},
                                             {"ab4 1", true, false},
                                             {"ab4all 0", true, true},
                                             {"ab4 -1", false, false}}) {
        game.RunAndReload(line);
        EXPECT_EQ(switches(), std::pair(endGames, altLevels)) << line;
    }
    game.Relaunch();
    EXPECT_EQ(switches(), std::pair(true, false));
}

TEST(AbTests, UnboundOnesWorkOnceBound) {
    Tester game(OnDevice("tester").Content("Settings/GameCoreSettings", R"({"remoteConfigs": {"configs": [
        {"gameKey": "InterstitialInterval"}, {"gameKey": "InterstitialLevelEnd"}, {"gameKey": "AB_NewAdditions3"},
        {"gameKey": "AB_AiSoundEnvy"}, {"gameKey": "AB_NewAdditions"}, {"gameKey": "AB_NewAdditions2"}]}})"));
    engine::Container& root = engine::Container::Root();
    // Binding comes first, because ResolveRoots can only create what is already bound.
    root.BindAtOnce<AbTest_AiSoundEnvy, AbTest_NewAdditions, AbTest_NewAdditions2>();
    root.ResolveRoots();

    const GCGameConfigs& c = game.configs();
    // Joins the values in argument order: true, false and 5 give "105". The unary plus turns a
    // bool into an int.
    const auto digits = [](const auto*... switches) { return (std::to_string(+switches->value()) + ...); };
    const auto expectStates = [&](const std::string& command, const std::string& enableAll, const auto& state,
                                  const std::vector<std::string>& variants, const std::string& all) {
        // Begins with everything switched by the enable-all command, so each variant must also
        // undo what is not its own. Typed 9 is expected to act as 3, the last variant.
        game.RunAndReload(enableAll + " 0");
        EXPECT_EQ(state(), all) << enableAll;
        for (int typed : {0, 1, 2, 9}) {
            game.RunAndReload(fmt::format("{} {}", command, typed));
            EXPECT_EQ(state(), variants[std::min(typed, 3)]) << command << typed;
        }
    };
    // The third digit is the level step, 3 or 5, rather than a switch.
    expectStates(
        "ab", "abAll", [&] { return digits(c.gameComplexityTunerEnable, c.availableSounds, c.levelThemesStep); },
        {"003", "103", "013", "005"}, "115");
    // The last two switches work the other way round: they are on in variant 0, and both variant 3
    // and ab2all turn them off.
    expectStates(
        "ab2", "ab2all",
        [&] {
            return digits(c.vehicleDummiesUseAddVelocity2, c.excessCharacterToGem, c.shakeWhenTouchingBarrier,
                          c.slowMoWhenTouchingBarrier);
        },
        {"0011", "1011", "0111", "0000"}, "1100");
    expectStates(
        "ab3", "ab3all",
        [&] { return digits(c.bonusLevelsEnable, c.bonusLevelsPlayThroughRv, c.seasonsProgressDisplayEnable); },
        {"000", "100", "110", "001"}, "111");
}

}  // namespace
}  // namespace rollcall
