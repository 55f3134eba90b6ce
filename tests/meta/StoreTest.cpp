/*
 * Drives the vehicle store from the start screen: what its cells show, buying, selecting and
 * opening gifts, the gem video, and how its window opens, closes and fails. Campaign sets the
 * level and the gems that decide what is locked or affordable, and Player opens the store and taps
 * its cells and buttons. Prices and marks are read from StoreVehicleButton, while ownership and
 * gems are checked against the saved data, often again after a relaunch. Two tests use an
 * offscreen display to look at the vehicle pictures.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/core/Application.h"
#include "engine/render/Graphics.h"
#include "gameplay/ladder/VehicleMode.h"
#include "gameplay/settings/GameSettings.h"
#include "gameplay/states/GameSceneState.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "meta/Campaign.h"
#include "meta/store/StoreVehicleButton.h"
#include "meta/store/StoreWindow.h"
#include "ui/settings/UserSettingsDialog.h"

namespace test {
namespace {

using rollcall::StoreWindow;

TEST(Store, AnUnlockedVehicleIsBoughtSelectedAndDriven) {
    // Level 2 is the last of the first group, so the hoverboard is still locked here and one win
    // unlocks it.
    Player player(Campaign(3, 2).Saved("SoftCurrencyAmount", 400));
    player.OpenStore();
    EXPECT_TRUE(player.Cell("Hoverboard").locked());
    EXPECT_TRUE(player.Cell("Unicycle").selected());
    player.Press("Back");
    // The store gets time to close, since Win begins with a tap on the track.
    player.RunFor(0.4f);

    player.Win();
    player.GoOn();
    EXPECT_TRUE(player.vehicles().IsNewVehicle("Hoverboard"));
    // Gems are read after the win, so whatever the level paid does not disturb the price check.
    const int before = player.gems();
    player.OpenStore();
    player.TapOn(player.Cell("Hoverboard"));
    // Tapping the cell is enough to clear its mark as new; no purchase is needed.
    EXPECT_FALSE(player.vehicles().IsNewVehicle("Hoverboard"));
    EXPECT_EQ(player.Cell("Hoverboard").price(), 300);
    player.Press("Buy");
    EXPECT_EQ(player.gems(), before - 300);
    // An owned vehicle has no price any more, but buying does not select it.
    EXPECT_EQ(player.Cell("Hoverboard").price(), 0);
    EXPECT_FALSE(player.Cell("Hoverboard").selected());
    player.Press("Select");
    EXPECT_FALSE(player.Cell("Unicycle").selected());
    player.Press("Back");
    // Leaving the store with another vehicle selected brings up a new level, in which it is
    // driven.
    player.AwaitNextLevel();
    EXPECT_EQ(player.vehicle(), "Hoverboard");

    player.Relaunch();
    EXPECT_EQ(player.vehicle(), "Hoverboard");
    EXPECT_EQ(player.gems(), before - 300);
    player.Win();
}

TEST(Store, EachRowHoldsItsRungsMainVehicleAndBothAlternativesByName) {
    Player player(Campaign(3, 2));
    player.OpenStore();
    const auto* window = player.Find<StoreWindow>();
    ASSERT_NE(window, nullptr);
    const auto& rungs = rollcall::VehicleSettings::def()->modes;
    // The sizes must agree before the loop uses one index for both lists.
    ASSERT_EQ(window->rows.size(), rungs.size());
    for (size_t i = 0; i < rungs.size(); ++i) {
        const rollcall::StoreVehicleRow& row = *window->rows[i];
        SCOPED_TRACE(rungs[i]->main.dummy->id());
        EXPECT_EQ(row.mode, rungs[i]);
        EXPECT_EQ(row.btnMainVehicle->vehicleInfo().dummy, rungs[i]->main.dummy);
        EXPECT_EQ(row.btnAlt1Vehicle->vehicleInfo().dummy, rungs[i]->alt1.dummy);
        EXPECT_EQ(row.btnAlt2Vehicle->vehicleInfo().dummy, rungs[i]->alt2.dummy);
        // The list of buttons must keep the order main, first alternative, second alternative.
        EXPECT_THAT(row.buttons, testing::ElementsAre(row.btnMainVehicle, row.btnAlt1Vehicle, row.btnAlt2Vehicle));
    }
}

// Taking them at the first opening held up that frame, and taking them in the level's first frames made it stutter as
// it came up: every vehicle's picture, a gift's still in its box too, is taken behind the loading screen before the
// level stands. A game without a renderer takes none.
TEST(Store, ThePicturesAreAllTakenBeforeTheLevelStandsAndOnlyWhenItDraws) {
    using Display = rollcall::AppOptions::Display;
    for (const Display display : {Display::None, Display::Offscreen}) {
        SCOPED_TRACE(display == Display::None ? "without a renderer" : "offscreen");
        test::Setup setup;
        setup.app.display = display;
        // Nothing is stepped after this, so the pictures must be finished by the time the game has
        // been built.
        const Game game(setup);
        for (const rollcall::VehicleMode* rung : rollcall::VehicleSettings::def()->modes) {
            for (const rollcall::VehicleMode::VehicleInfo& info : rung->infos())
                EXPECT_EQ(info.icon->painted(), display == Display::Offscreen) << info.dummy->id();
        }
    }
}

// The pictures are kept packed, and the store shows them all the same.
TEST(Store, ShowsThePicturesItTookBeforehand) {
    test::Setup setup = Campaign(3, 2);
    setup.app.display = rollcall::AppOptions::Display::Offscreen;
    Player player(setup);
    const auto& rung = engine::Content::Load<rollcall::VehicleMode>("Rungs/1");
    // The wait is for the main vehicle's picture, the one whose pixels are counted below.
    ASSERT_TRUE(player.RunUntil([&] { return rung.main.icon->painted(); }, 5));
    player.OpenStore();

    auto& graphics = engine::Service<engine::Graphics>();
    // A frame is drawn first so that the capture shows the store as it now stands.
    graphics.Draw();
    const engine::Bitmap screen = graphics.Capture();
    // The cell's rectangle is used directly as pixel positions, which works only if the capture is
    // as large as the screen.
    ASSERT_EQ(screen.size(), engine::Screen::size());
    const engine::Rect cell = engine::RectTransform::Of(player.Cell("Unicycle").object()).screenRect();
    int rider = 0;  // the blue stick-man on it
    for (int y = static_cast<int>(cell.min.y); y < static_cast<int>(cell.max().y); ++y) {
        for (int x = static_cast<int>(cell.min.x); x < static_cast<int>(cell.max().x); ++x) {
            const engine::Color32 pixel = screen.At(x, y);
            // A pixel counts when it is strongly blue with little red and limited green. The
            // comparison adds 1 or 0.
            rider += pixel.b > 200 && pixel.r < 90 && pixel.g < 170;
        }
    }
    EXPECT_GT(rider, 300);
}

TEST(Store, EachCellShowsWhatItIsAndHowItCanBeHad) {
    struct Case {
        int level, gems;
        const char* id;
        bool locked;
        const char* unlockedBy;  // shown under the padlock
        bool showsGiftBox;       // rather than the vehicle, dimmed, when locked
        int price;               // on the tag, 0 for none
        bool affordable;
    };
    // The hoverboard goes on sale after the third level, the last of its group, and 299 and 300
    // gems lie on either side of its price. At level 3 the monowheel is no longer locked, yet it
    // has no price because it is a gift.
    for (const Case& c : {Case{0, 1000, "Hoverboard", true, "通关第3关开售", false, 0, false},
                          Case{0, 1000, "Monowheel", true, "礼物", true, 0, false},
                          Case{0, 1000, "Unicycle", false, "", false, 0, false},
                          Case{3, 299, "Hoverboard", false, "", false, 300, false},
                          Case{3, 300, "Hoverboard", false, "", false, 300, true},
                          Case{3, 300, "Monowheel", false, "", false, 0, false}}) {
        SCOPED_TRACE(fmt::format("{} at level {} with {} gems", c.id, c.level, c.gems));
        Player player(Campaign(3, c.level).Saved("SoftCurrencyAmount", c.gems));
        player.OpenStore();
        const rollcall::StoreVehicleButton& cell = player.Cell(c.id);
        EXPECT_EQ(cell.locked(), c.locked);
        const engine::Transform& lock = *cell.transform().Find("Lock");
        EXPECT_EQ(lock.object().activeSelf(), c.locked);
        if (c.locked) {
            EXPECT_EQ(lock.Find("Unlock/Label")->object().GetComponent<engine::Text>()->text(), c.unlockedBy);
            const engine::Sprite* picture = lock.Find("Picture")->object().GetComponent<engine::Image>()->sprite();
            const engine::Sprite* gift =
                cell.transform().Find("Gift")->object().GetComponent<engine::Image>()->sprite();
            // Sprites are compared by address: a locked gift must show the very sprite of the gift
            // box, and another locked vehicle its own icon.
            EXPECT_EQ(picture, c.showsGiftBox ? gift : cell.vehicleInfo().icon);
        }
        EXPECT_EQ(cell.price(), c.price);
        EXPECT_EQ(cell.transform().Find("Price")->object().activeSelf(), c.price > 0);
        // A vehicle without a price is not asked whether it is affordable, so that column says
        // nothing for those cases.
        if (c.price > 0) {
            EXPECT_EQ(cell.affordable(), c.affordable);
        }
    }
}

// The tick of the driven vehicle is drawn over it, so that no rotor or handlebar hides it.
TEST(Store, TheDrivenOnesTickIsDrawnOverItsVehicle) {
    Player player(Campaign());
    player.OpenStore();
    for (const char* id : {"Motorcycle", "Helicopter", "Hoverboard"}) {
        SCOPED_TRACE(id);
        const rollcall::StoreVehicleButton& cell = player.Cell(id);
        const engine::Transform* tick = cell.transform().Find("Tick");
        ASSERT_NE(tick, nullptr);
        EXPECT_EQ(tick->object().activeSelf(), cell.selected());
        const auto& children = cell.transform().children();
        // Later children are drawn over earlier ones, so the tick has to come after the icon.
        EXPECT_GT(std::ranges::find(children, tick) - children.begin(),
                  std::ranges::find(children, cell.transform().Find("Icon")) - children.begin());
    }
    // This makes sure that at least one of the three cells was checked with its tick showing.
    EXPECT_TRUE(player.Cell("Helicopter").selected());
}

// Where a rung has only its alternatives, the cell of its main vehicle is plainly locked: no picture, no gift box and
// no level to win. The store opens on the first vehicle that there is.
TEST(Store, ARungWithoutAMainVehicleShowsAPlainLockedCell) {
    // Without rung 1's main vehicle the store opens on that rung's monowheel; without rung 2's it
    // still opens on the unicycle.
    for (const int rung : {1, 2}) {
        SCOPED_TRACE(fmt::format("rung {}", rung));
        Player player(
            Campaign(3, 0).Content(fmt::format("Rungs/{}", rung), R"({"main": {"dummy": null, "icon": null}})"));
        player.OpenStore();
        const auto cells = player.level().scene().FindComponents<rollcall::StoreVehicleButton>();
        // The search goes by the cell's dummy, so it finds the first cell with no vehicle in it.
        const auto empty = std::ranges::find(cells, nullptr, [](auto* cell) { return cell->vehicleInfo().dummy; });
        ASSERT_NE(empty, cells.end());
        const engine::Transform& cell = (*empty)->transform();
        EXPECT_TRUE((*empty)->locked());
        EXPECT_FALSE(cell.Find("Lock/Picture")->object().activeSelf());
        EXPECT_FALSE(cell.Find("Lock/Unlock/Label")->object().activeSelf());
        EXPECT_FALSE(cell.Find("Gift")->object().activeSelf());
        EXPECT_TRUE(player.Cell(rung == 1 ? "Monowheel" : "Unicycle").highlighted());
    }
}

TEST(Store, SellsOnlyWhatThePlayerCanAfford) {
    // One gem short and exactly enough: the price itself must suffice.
    for (const int gems : {299, 300}) {
        Player player(Campaign(3, 3).Saved("SoftCurrencyAmount", gems));
        player.OpenStore();
        player.TapOn(player.Cell("Hoverboard"));
        EXPECT_EQ(player.CanPress("Buy"), gems == 300);
        // A vehicle that has not been bought cannot be selected, whether or not it is affordable.
        EXPECT_FALSE(player.CanPress("Select"));
    }
}

// Gems from the video make a vehicle affordable at the next validation, the tag together with Buy.
TEST(Store, ATagTurnsGreenOnlyWithBuy) {
    Player player(Campaign(3, 3).Saved("SoftCurrencyAmount", 100));
    player.OpenStore();
    player.TapOn(player.Cell("Hoverboard"));
    player.Press("AddGems");
    player.RunFor(3);
    // 100 and 250 make 350, enough for the price of 300, yet neither the tag nor the button
    // changes until the cell is tapped again.
    ASSERT_EQ(player.gems(), 350);
    EXPECT_FALSE(player.CanPress("Buy"));
    EXPECT_FALSE(player.Cell("Hoverboard").affordable());

    player.TapOn(player.Cell("Hoverboard"));
    EXPECT_TRUE(player.CanPress("Buy"));
    EXPECT_TRUE(player.Cell("Hoverboard").affordable());
}

TEST(Store, RapidTapsOpenOneWindowAndBuyOnce) {
    Player player(Campaign(3, 3).Saved("SoftCurrencyAmount", 1000));
    player.Hammer("StoreButton");
    player.RunFor(0.4f);
    // Inactive windows are counted too, so a second one that is merely hidden would show.
    EXPECT_EQ(player.level().scene().FindComponents<StoreWindow>(engine::Inactive::Include).size(), 1u);
    player.TapOn(player.Cell("Hoverboard"));
    player.Hammer("Buy");
    // One purchase leaves 700 of 1000; a second charge would leave 400.
    EXPECT_EQ(player.gems(), 700);
}

// The store and the settings are made a frame or more after their button is pressed.
TEST(StartScreen, ATapOnTheTrackWhileAWindowOpensDoesNotStartTheLevelBeneathIt) {
    using rollcall::GameSceneState;
    struct Case {
        const char *button, *close;
        std::function<bool(const Player&)> isUp;
    };
    for (const auto& [button, close, isUp] :
         {Case{"StoreButton", "Back", [](const Player& p) { return p.Find<StoreWindow>() != nullptr; }},
          Case{"Settings", "Close",
               [](const Player& p) { return p.Find<rollcall::UserSettingsDialog>() != nullptr; }}}) {
        SCOPED_TRACE(button);
        Player player(Campaign(3, 3));
        player.Press(button);
        // This tap falls in the gap between the press and the window's arrival, when nothing
        // covers the track yet.
        player.Tap();
        player.RunFor(1);
        EXPECT_TRUE(player.Get<GameSceneState>().IsIn<GameSceneState::Start>());
        ASSERT_TRUE(isUp(player));

        player.Press(close);
        player.RunFor(2);
        EXPECT_FALSE(isUp(player));
        // Winning from here shows that the start screen takes taps again once the window has
        // closed.
        player.Win();
        player.GoOn();
        EXPECT_TRUE(player.log.TakeErrors().empty());
    }
}

TEST(Store, ABrokenWindowEndsTheGameWithItsNameAndKeepsTheGems) {
    std::ostringstream text;
    text << std::ifstream(SourceDir() / "content/UI/Windows/Store.json").rdbuf();
    const std::string shipped = std::move(text).str();
    const std::string wrongKind = R"({"template": "@UI/Windows/Glass", "StoreWindow": {"rows": 7}})";
    // Three ways to be broken: no text at all, JSON cut off in the middle, and JSON that parses
    // but gives a number where the rows belong.
    for (const std::string& broken : {std::string(), shipped.substr(0, shipped.size() / 2), wrongKind}) {
        SCOPED_TRACE(broken.substr(0, 60));
        test::Setup setup = Campaign(3, 3).Saved("SoftCurrencyAmount", 500);
        // The text is captured by value, so the closure holds its own copy when it runs at boot.
        setup.app.beforeBoot = [broken] { engine::Content::Put("UI/Windows/Store", broken); };
        Player player(setup);
        player.Press("StoreButton");
        player.RunFor(0.5f);
        EXPECT_EQ(engine::Application::exitCode(), 1);
        // Exactly one error is allowed, and it must name the window's content.
        EXPECT_THAT(player.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("UI/Windows/Store")));
        EXPECT_EQ(player.saved("SoftCurrencyAmount"), engine::Json(500));
    }
}

TEST(Store, ClosingWithoutASelectionKeepsTheLevelAndClearsTheNewMarks) {
    Player player(Campaign(3, 3).Saved("VehiclesSaveData", engine::Json::Parse(R"({"_newVehicles": ["Hoverboard"]})")));
    // The reference remembers the level from before the store opened, so the comparison below
    // tells whether it was replaced.
    const engine::Ref<rollcall::Level> level(&player.level());
    player.OpenStore();
    EXPECT_TRUE(player.Shows("新"));
    player.Hammer("Back");
    player.RunFor(2);
    EXPECT_EQ(level.get(), &player.level());
    EXPECT_EQ(player.Find<StoreWindow>(), nullptr);
    // Closing the store clears the marks even though no cell was tapped.
    EXPECT_FALSE(player.vehicles().IsHasAnyNewVehicle());
}

TEST(Store, AGiftLeftClosedIsOpenedHere) {
    // Level 3 lies past the first group, so its gift is due but was never opened. Its cell hides
    // the name, and Open must come before Select.
    Player player(Campaign(3, 3));
    player.OpenStore();
    player.TapOn(player.Cell("Monowheel"));
    EXPECT_TRUE(player.Shows("???"));
    EXPECT_FALSE(player.CanPress("Select"));
    player.Press("Open");
    EXPECT_TRUE(player.vehicles().IsGiftDummyOpened("Monowheel"));
    player.AwaitButton("Select");
}

TEST(Store, TheGemVideoPaysOnceWhetherOrNotItsIconsLand) {
    Player player(Campaign());
    player.OpenStore();
    EXPECT_TRUE(player.Shows("+250"));
    player.Press("AddGems");
    // Nothing is credited at the moment of the press; the gems arrive within the next seconds.
    EXPECT_EQ(player.gems(), 0);
    player.RunFor(3);
    EXPECT_EQ(player.gems(), 250);
    EXPECT_TRUE(player.Shows("+303"));

    player.Press("AddGems");
    // Relaunching straight after the press cuts off the flying icons, but the 303 must still have
    // been paid.
    player.Relaunch();
    EXPECT_EQ(player.gems(), 250 + 303);

    player.OpenStore();
    player.Press("AddGems");
    // A restart takes the store away while the icons are in flight, and the third reward of 358 is
    // paid all the same.
    player.level().Restart();
    player.AwaitNextLevel();
    player.RunFor(3);
    EXPECT_EQ(player.gems(), 250 + 303 + 358);

    player.OpenStore();
    // The total is worked out before the press, because a paid video raises the amount that
    // GetGemNum returns.
    const int total = player.gems() + StoreWindow::GetGemNum();
    player.Press("AddGems");
    player.Press("Back");
    player.RunFor(3);
    EXPECT_EQ(player.gems(), total);
    player.Relaunch();
    // Gems already credited must not be paid a second time after the relaunch.
    EXPECT_EQ(player.gems(), total);

    StoreWindow::SetGemCount(50);
    StoreWindow::SetGemCount(51);
    EXPECT_EQ(StoreWindow::GetGemNum(), 3240);
}

TEST(Store, OnlyAWatchedVideoPays) {
    for (const std::string_view ads : {"ready", "fail", "none"}) {
        SCOPED_TRACE(ads);
        Player player(WithAds(Campaign(), ads));
        player.OpenStore();
        ASSERT_EQ(player.CanPress("AddGems"), ads != "none");
        // Repeated taps must still pay once: a second reward would bring 553 rather than 250.
        if (ads != "none") player.Hammer("AddGems");
        player.RunFor(10);
        EXPECT_EQ(player.gems(), ads == "ready" ? 250 : 0);
        // The store must still close after a video that failed or was never there.
        player.Press("Back");
    }
}

}  // namespace
}  // namespace test
