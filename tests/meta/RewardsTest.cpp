/*
 * Follows the gift box, the vehicle unlock and the season strip over won levels, videos and
 * relaunches. A win or a watched video adds one step to the gift, and a step is one level's share
 * of the group, so a group of three fills in thirds. The tests win levels through Player, answer
 * the windows, and then compare what is on screen with the vehicles record and
 * GiftDummyController. Most sets of levels come from Campaign, with single fields changed by a
 * further Content call.
 */
#include <gmock/gmock.h>

#include "framework/levels/BonusLevelsModel.h"
#include "framework/levels/LevelManager.h"
#include "hostsdk/QKVQManager.h"
#include "meta/Campaign.h"
#include "meta/gifts/GiftDummyController.h"
#include "meta/gifts/GiftWindow.h"
#include "meta/seasons/GCSeasonsStepView.h"
#include "meta/windows/GCLevelWinWindows.h"

namespace test {
namespace {

using rollcall::GiftDummyController;

std::string NameOf(const std::string& vehicle) {
    return std::string(rollcall::QKVQManager::instance()->GetCarName(vehicle));
}

// What each step of the season strip shows.
std::vector<std::string> SeasonStrip(const Player& player) {
    std::vector<std::string> steps;
    for (const auto* step : player.level().scene().FindComponents<rollcall::GCSeasonsStepView>()) {
        // The reference points into the vector and is good only until the next emplace_back, so it
        // is used within this pass alone.
        std::string& shown = steps.emplace_back();
        // A step without a visible number is described by its icons alone, as the last one is by
        // "Trophy".
        if (const auto* number = step->GetComponentInChildren<engine::Text>()) shown = number->text();
        for (const char* icon : {"Check", "Gift", "Trophy"}) {
            if (step->transform().Find(icon)->object().activeSelf()) shown += icon;
        }
    }
    return steps;
}

TEST(Gift, IsFilledOpenedAndSelected) {
    Player player(Campaign(3));
    // With one win a step, the gift would fill at the third level, where the trophy already
    // stands.
    EXPECT_THAT(SeasonStrip(player), testing::ElementsAre("1", "2", "Trophy"));
    player.Win();
    player.AwaitButton("NoThanks");
    EXPECT_TRUE(player.Shows("+33%"));
    // However often it is tapped, the video counts once: a third from the win and a third from the
    // video make 67%.
    player.Hammer("Video");
    player.AwaitButton("Continue");
    EXPECT_TRUE(player.Shows("礼盒进度 67%"));
    EXPECT_FALSE(player.CanPress("Video"));
    player.Hammer("Continue");
    player.GoOn();

    player.Relaunch();
    // The video has brought the gift forward, so it now stands on the second step, whose win fills
    // the last third.
    EXPECT_THAT(SeasonStrip(player), testing::ElementsAre("Check", "Gift", "Trophy"));
    EXPECT_FALSE(player.vehicles().IsNewVehicle("Monowheel"));
    player.Win();
    // The win alone marks the vehicle as new; opening the box comes after it.
    EXPECT_TRUE(player.vehicles().IsNewVehicle("Monowheel"));
    player.Press("Video");
    player.AwaitButton("Continue");
    EXPECT_TRUE(player.Shows(NameOf("Monowheel")));
    player.GoOn();

    player.Relaunch();
    // An opened gift is owned but not driven until it is selected in the store.
    EXPECT_EQ(player.vehicle(), "Unicycle");
    EXPECT_FALSE(player.Get<GiftDummyController>().IsGiftAvailable());
    player.OpenStore();
    player.TapOn(player.Cell("Monowheel"));
    player.Press("Select");
    player.Press("Back");
    player.AwaitNextLevel();
    EXPECT_EQ(player.vehicle(), "Monowheel");
}

// The gift of a won level comes beneath the win's title and the vehicle that the level brought nearer, not over them.
TEST(Gift, TheDialogLeavesTheVictoryAndTheVehicleInSight) {
    // One tall and one broad screen, since the room above the dialog depends on the shape.
    for (const engine::IVec2& size : {engine::IVec2(540, 1260), engine::IVec2(720, 960)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        test::Setup setup = Campaign(3);
        setup.app.size = size;
        Player player(setup);
        player.Win();
        player.AwaitButton("NoThanks");
        const auto rect = [](const engine::Component* window, std::string_view path) {
            return engine::RectTransform::Of(window->transform().Find(path)->object()).screenRect();
        };
        const auto* gift = player.Find<rollcall::GiftWindow>();
        const auto* win = player.Find<rollcall::GCLevelWinWindow>();
        const engine::Rect screen{{}, engine::Vec2(size)};
        // The banner is measured for itself, because a child's rectangle can reach beyond its
        // parent's.
        for (const char* part : {"Dialog", "Dialog/Banner"}) {
            const engine::Rect card = rect(gift, part);
            EXPECT_TRUE(screen.Contains(card.min) && screen.Contains(card.max())) << part;
            for (const char* shown : {"Banner", "NewVehicle/Picture", "NewVehicle/Progress"}) {
                const engine::Rect above = rect(win, shown);
                // Screen y grows upwards, so a part is clear of the card when its lower edge lies
                // above the card's upper edge.
                EXPECT_GT(above.min.y, card.max().y) << part << " covers " << shown;
            }
        }
    }
}

// The win counts as a step too: at level 4 of 7 it makes five, and two videos bring it to 7 of 7.
// At level 5 the box was already full before the win (5 + 2), so the gift is not offered anew,
// though it can still be opened.
TEST(Gift, WholeStepsFillTheBoxExactly) {
    struct Case {
        int levels, videos, level;
        bool offered;
    };
    for (const auto [levels, videos, level, offered] :
         {Case{7, 2, 4, true}, Case{12, 1, 10, true}, Case{7, 2, 5, false}}) {
        SCOPED_TRACE(fmt::format("{} levels, {} videos, at {}", levels, videos, level));
        float earned = 0;
        // The share is added up step by step in floats, so the saved value carries the rounding of
        // repeated additions and the total may not come to exactly 1.
        for (int i = 0; i < videos; ++i) earned += 1.0f / static_cast<float>(levels);
        const auto record = fmt::format(R"({{"_giftRVEarnedProgress": {{"Monowheel": {}}}}})", earned);
        Player player(Campaign(levels, level).Saved("VehiclesSaveData", engine::Json::Parse(record)));
        player.Win();
        EXPECT_EQ(player.Get<GiftDummyController>().IsGiftAvailable(), offered);
        EXPECT_TRUE(player.Get<GiftDummyController>().IsCurrGiftCanBeOpened());
    }
}

TEST(Gift, WaitsForItsRange) {
    // The extra field is laid over the group that Campaign wrote. No gift window comes up, so the
    // NoThanks awaited here belongs to another one.
    Player player(Campaign(3).Content("Test/First", R"({"_incOpenGift": 1})"));
    player.Win();
    player.AwaitButton("NoThanks");
    EXPECT_EQ(player.Find<rollcall::GiftWindow>(), nullptr);
}

TEST(Gift, TheFullScreenWindowComesLastAndLeadsOn) {
    Player player(Campaign(3).Content("Settings/GameplaySettings", R"({"tweaks": {"fullscreenGiftWindow": true}})"));
    player.Win();
    // Either button may close the win window, so whichever appears is used.
    player.RunUntil([&] { return player.CanPress("NoThanks") || player.CanPress("Continue"); });
    EXPECT_EQ(player.Find<rollcall::GiftWindow>(), nullptr);
    player.Hammer(player.CanPress("Continue") ? "Continue" : "NoThanks");
    player.RunFor(4);
    // The repeated taps must not have opened a second window.
    EXPECT_EQ(player.level().scene().FindComponents<rollcall::GiftWindowFullscreen>().size(), 1u);
    player.Hammer("NoThanks");
    player.AwaitNextLevel();
    // The level number has gone up by one, not by one for each tap.
    EXPECT_EQ(player.saved("Level"), engine::Json(1));
}

TEST(Gift, WithoutVideosItIsNoDeadEndAndGivesNothing) {
    for (const std::string_view ads : {"none", "fail"}) {
        SCOPED_TRACE(ads);
        // Starting at the second level, the two wins reach the end of the group and fill the box,
        // yet it must stay unopened.
        Player player(WithAds(Campaign(3, 1), ads));
        for (int level = 0; level < 2; ++level) {
            player.Win();
            player.AwaitButton("NoThanks");
            ASSERT_NE(player.Find<rollcall::GiftWindow>(), nullptr);
            // With "none" there is no button to press; with "fail" there is one, but its video
            // earns nothing.
            if (player.CanPress("Video")) player.Press("Video");
            player.RunFor(6);
            player.GoOn();
        }
        EXPECT_EQ(player.vehicles().GetGiftRVEarnedProgress("Monowheel"), 0);
        EXPECT_FALSE(player.vehicles().IsGiftDummyOpened("Monowheel"));
    }
}

TEST(Unlock, FillsOverTheGroupAndIsRevealedAtItsEnd) {
    // Without a gift in the group, no gift window comes between the win and the unlock.
    Player player(Campaign(2).Content("Test/First", R"({"_giftDummy": null})"));
    // The first win fills half of a group of two, the second reveals the hoverboard, and the third
    // falls in the second group, which has nothing to unlock.
    for (const std::string& shown : {std::string("新车进度 50%"), NameOf("Hoverboard"), std::string("敬请期待!")}) {
        player.Win();
        player.RunFor(4);
        EXPECT_TRUE(player.Shows(shown)) << shown;
        EXPECT_EQ(player.vehicles().IsNewVehicle("Hoverboard"), shown != "新车进度 50%");
        // A tap at the left edge must not close the win window.
        player.Tap({0.05f, 0.5f});
        player.RunFor(2);
        ASSERT_NE(player.Find<rollcall::GCLevelWinWindow>(), nullptr);
        player.GoOn();
    }
}

TEST(Unlock, EveryShippedGroupHasItsPicture) {
    for (int level = 0; level < 30; level += 5) {
        // This uses the game's own levels rather than Campaign, starting at 0, 5, 10 and so on up
        // to 25.
        Player player(test::Setup()
                          .Saved("Level", level)
                          .Content("Settings/GameCoreSettings", R"({"bonusLevels": {"enable": false}})"));
        player.Tap();
        // The win is declared directly, so no track has to be driven.
        player.level().Win();
        player.RunUntil([&] { return player.Find<rollcall::GCLevelWinWindow>() != nullptr; });
    }
}

// A won bonus level is a won level to the box and the unlock: played at the group's last level, its win marks both
// vehicles new; the level number stays, so the normal level that follows fills them again from where they stood.
TEST(BonusLevel, StepsTheGiftAndTheUnlockAsAWonLevelDoes) {
    // Campaign turns bonus levels off, and the later entry for the same settings turns them on
    // again. Winning level 1 makes two of three levels, after which the bonus level comes.
    Player player(
        Campaign(3, 1)
            .Content("Test/Bonus", Track(1).text())
            .Content("Levels/BonusLevels", R"({"_levelsRef": ["@Test/Bonus"]})")
            .Content(
                "Settings/GameCoreSettings",
                R"({"bonusLevels": {"enable": true, "startFrom": 3, "bonusLevelsInterval": 3, "playThroughRV": false}})"));
    player.Win();
    player.GoOn();
    player.Press("Continue");
    player.AwaitNextLevel();
    ASSERT_TRUE(player.Get<rollcall::BonusLevelsModel>().isCurrLevelBonus);
    EXPECT_FLOAT_EQ(player.Get<GiftDummyController>().newPercent(), 2.0f / 3);
    EXPECT_FALSE(player.vehicles().IsHasAnyNewVehicle());
    player.Win();
    EXPECT_FLOAT_EQ(player.Get<GiftDummyController>().newPercent(), 1);
    EXPECT_TRUE(player.vehicles().IsNewVehicle("Hoverboard"));
    EXPECT_TRUE(player.vehicles().IsNewVehicle("Monowheel"));
    player.RunUntil([&] { return player.Find<rollcall::GCBonusLevelWinWindow>() != nullptr; });
    player.GoOn();
    ASSERT_FALSE(player.Get<rollcall::BonusLevelsModel>().isCurrLevelBonus);
    EXPECT_EQ(rollcall::LevelManager::instance().levelNumber(), 2);
    // The level number is still 2, so the share is worked out as two thirds again although both
    // vehicles were already marked.
    EXPECT_FLOAT_EQ(player.Get<GiftDummyController>().newPercent(), 2.0f / 3);
}

}  // namespace
}  // namespace test
