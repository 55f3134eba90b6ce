/*
 * Covers the screens around a run: the start window, the gameplay menu, two forms of the settings,
 * the info window, and the language of the authored content. The screen tests boot a game, in some
 * cases place a template in it, press buttons and check what is shown, saved or logged, allowing
 * for the time that windows take to open and close. The language test needs no game: it reads the
 * JSON files under the content directory as plain text.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/storage/Storage.h"
#include "framework/AppVersion.h"
#include "ui/Screens.h"
#include "ui/settings/GameInfoWindow.h"
#include "ui/settings/UserSettingsDialog.h"
#include "ui/settings/UserSettingsView.h"
#include "ui/windows/GameplayMenuWindow.h"
#include "ui/windows/LevelStartWindow.h"

namespace test {
namespace {

using namespace rollcall;

TEST(StartWindow, NamesTheLevelAndStartsItOnce) {
    Game game(test::Setup()
                  .Levels({Track().Space(60).text()})
                  .Content("Test/Level1", R"({"Level": {"_levelName": "Mind the gap"}})")
                  .Saved("Level", 2));
    auto& window = Await<LevelStartWindow>(game);
    EXPECT_EQ(TextAt(window, "Title"), "第3关");
    EXPECT_EQ(TextAt(window, "LevelName"), "Mind the gap");
    // This is a second display, set to upper case and pointed at its own Text. A frame has to pass
    // before its text is checked.
    const auto& shouted =
        Place(game, R"({"Text": {}, "LevelNameDisplay": {"_txtLevelName": ".", "_upperCase": true}})");
    game.Step();
    EXPECT_EQ(shouted.GetComponent<engine::Text>()->text(), "MIND THE GAP");
    EXPECT_THROW(window.Show(), std::logic_error);
    EXPECT_FALSE(CanPress("Restart"));

    game.Tap();
    // The tap already sends the window off, so this Hide comes on top of it. The start must still
    // be logged once, and the window must be gone two seconds later.
    window.Hide();
    EXPECT_FALSE(CanPress("Settings"));
    game.RunFor(2);
    EXPECT_EQ(CountEvents(game, "levelStart", "L_3"), 1);
    EXPECT_FALSE(engine::IsAlive(&window));
}

// The count's curve falls below nothing under about 0.53, and a video never costs the player gems.
TEST(StartWindow, RewardGrowsWithTheStoredCountAndIsNeverATake) {
    for (const auto& [count, reward] : {std::pair{2.0f, 164}, {1.0f, 50}, {0.3f, 0}}) {
        SCOPED_TRACE(count);
        test::Setup setup = test::Setup().Saved("SoftCurrencyAmount", 100);
        // The count is stored before the boot, so that the game starts with it. It is copied under
        // its own name because C++17 does not let a lambda capture a structured binding directly.
        setup.app.beforeBoot = [count = count] { engine::Preferences::SetFloat("GetMainGemCount", count); };
        Game game(setup);
        EXPECT_EQ(TextAt(Await<LevelStartWindow>(game), "GetGems/Reward/Amount"), std::to_string(reward));
        game.Press("GetGems");
        EXPECT_EQ(game.saved("SoftCurrencyAmount"), 100 + reward);
    }
}

TEST(GameplayMenu, RestartsTheLevel) {
    for (const char* channel : {"oppo", "vivo"}) {
        SCOPED_TRACE(channel);
        test::Run run(Track().Space(100), OnChannel(channel).Saved("Level", 7));
        Await<GameplayMenuWindow>(run, 2);
        // On oppo the ad opens with the menu, on vivo with the restart, so both end at one.
        EXPECT_EQ(CountEvents(run, "adOpened", "restart_game"), channel == std::string("oppo"));
        run.Press("Restart");
        run.AwaitNextLevel();
        EXPECT_EQ(CountEvents(run, "adOpened", "restart_game"), 1);
        EXPECT_EQ(run.saved("Level"), 7);
        EXPECT_TRUE(Await<LevelStartWindow>(run).shown());
    }
}

TEST(SettingsDialog, SwitchesAreKept) {
    Game game;
    DoublePress(game, "Settings");
    auto* dialog = &Await<UserSettingsDialog>(game, 1);
    game.Press("Sounds");
    EXPECT_EQ(game.saved("Sounds"), false);
    // The one switch in this dialog turns off sounds and music together; the slide-in settings
    // save Music on its own.
    EXPECT_EQ(game.saved("Music"), false);
    game.Press("Haptic");
    game.Press("Haptic");
    EXPECT_EQ(game.saved("Haptic"), true);
    game.Press("Close");
    game.RunFor(1);
    EXPECT_EQ(game.Find<UserSettingsDialog>(), nullptr);
    EXPECT_TRUE(Await<LevelStartWindow>(game).shown());

    game.Press("Settings");
    Await<UserSettingsDialog>(game, 1);
    // The relaunch comes with the dialog still open. The switches must then be drawn from what was
    // saved: the first off, the second, pressed twice, on.
    game.Relaunch();
    game.Press("Settings");
    dialog = &Await<UserSettingsDialog>(game, 1);
    const auto switches = dialog->GetComponentsInChildren<SwitchButton>();
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0]->image->sprite(), switches[0]->spriteStateOff);
    EXPECT_EQ(switches[1]->image->sprite(), switches[1]->spriteStateOn);
}

TEST(SettingsDialog, EachChannelHasItsOwnEntries) {
    for (const std::string_view channel : {"common", "vivo", "oppo"}) {
        SCOPED_TRACE(channel);
        Game game(OnChannel(channel));
        game.Press("Settings");
        Await<UserSettingsDialog>(game, 1);
        EXPECT_EQ(CanPress("MoreGames"), channel == "oppo");
        EXPECT_EQ(CanPress("Feedback"), channel == "vivo");
        for (const char* page : {"Privacy", "Agreement", "MoreGames", "Feedback"}) {
            // A channel may lack some of the pages. One that is there must cover the settings and
            // give them back when closed.
            if (!CanPress(page)) continue;
            game.Press(page);
            game.RunFor(0.5f);
            EXPECT_FALSE(CanPress("Sounds")) << page;
            game.Press("Close");
            game.RunFor(0.5f);
            EXPECT_TRUE(CanPress("Sounds")) << page;
        }
    }
}

TEST(SlideInSettings, ComesDownSwitchesAndLeaves) {
    Game game;
    auto& view = *Place(game, R"({"template": "@UI/Settings/SlideIn"})").GetComponent<UserSettingsView>();
    const auto& content = *view.transform().Find("Content")->GetComponent<engine::RectTransform>();
    EXPECT_GT(content.anchoredPosition().y, content.height());

    view.Show();
    game.RunFor(0.5f);
    EXPECT_FALSE(CanPress("Info"));
    game.Press("Music");
    EXPECT_EQ(game.saved("Music"), false);
    EXPECT_NE(game.saved("Sounds"), false);

    // The view is shown again only 0.1 seconds into leaving, and the interrupted exit must not
    // switch it off afterwards.
    view.Hide();
    game.RunFor(0.1f);
    view.Show();
    game.RunFor(0.5f);
    EXPECT_TRUE(CanPress("Music"));
    view.Hide();
    game.RunFor(0.3f);
    EXPECT_FALSE(view.object().activeSelf());
}

TEST(InfoWindow, OnlyATapOnItsSettledBackdropClosesIt) {
    constexpr engine::Vec2 Backdrop{0.5f, 0.1f}, Panel{0.14f, 0.5f};
    Game game;
    auto& window = *Place(game, R"({"template": "@UI/Settings/GameInfo"})").GetComponent<GameInfoWindow>();
    EXPECT_EQ(TextAt(window, "Dialog/Content/Version"), AppVersion::version());
    window.Show();
    // After 0.2 seconds the window is still opening, so the first tap on the backdrop does not
    // count. Half a second later it has settled, and the tap on the panel shows that the place
    // matters too.
    game.RunFor(0.2f);
    game.Tap(Backdrop);
    game.RunFor(0.5f);
    game.Tap(Panel);
    EXPECT_TRUE(window.shown());
    EXPECT_TRUE(CanPress("Privacy"));

    game.Tap(Backdrop);
    game.RunFor(0.6f);
    EXPECT_FALSE(engine::IsAlive(&window));
}

// The edition speaks one language: every label and level name that content gives a player is Chinese. The wordmark,
// numbers and multipliers stay as they are, and a value that names an object's path is no word at all.
TEST(Language, EveryAuthoredWordIsChinese) {
    const std::regex said(R"re("(?:text|_levelName)"\s*:\s*"([^"]*)")re");
    const std::regex markup("<[^>]*>");
    const std::regex path("^[A-Za-z]+(/[A-Za-z]+)+$");
    // Two letters in a row make a word, so a multiplier such as x5 passes.
    const std::regex latinWord("[A-Za-z]{2,}");
    const std::regex wordmark("Rollcall");
    std::vector<std::string> english;
    int words = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir() / "content")) {
        if (entry.path().extension() != ".json") continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        // The iterator below keeps positions in this string, so it has to be a named one that
        // outlives the loop.
        const std::string file = std::move(text).str();
        for (std::sregex_iterator it(file.begin(), file.end(), said), end; it != end; ++it) {
            // For example, "Rollcall 3" in bold tags loses the tags here and the wordmark below,
            // and the 3 that is left is no word. A value such as Middle/Factor is skipped as a
            // path.
            const std::string value = std::regex_replace((*it)[1].str(), markup, "");
            if (std::regex_match(value, path)) continue;
            ++words;
            if (std::regex_search(std::regex_replace(value, wordmark, ""), latinWord))
                english.push_back(entry.path().filename().string() + ": " + value);
        }
    }
    // Guards against a search that finds nothing: without files or matches the list of English
    // words would be empty as well.
    EXPECT_GT(words, 100);
    EXPECT_THAT(english, testing::IsEmpty());
}

}  // namespace
}  // namespace test
