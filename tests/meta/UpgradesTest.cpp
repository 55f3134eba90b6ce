/*
 * Buys upgrades by tapping their cards and checks the price paid, the progress kept and the effect
 * on a run along a small track. Upgrades builds the campaign with its prices and starting gems,
 * Raise buys one step and waits for the card to settle, and GemsOnTheTrack plays the level and
 * counts the pickups. Cards are tapped before a run starts, so a test that has played relaunches
 * first, which also shows that purchases were saved.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "gameplay/items/TrackItems.h"
#include "gameplay/player/UpgradeModels.h"
#include "meta/Campaign.h"
#include "meta/upgrades/UpgradePropertyView.h"

namespace test {
namespace {

using rollcall::DenominationUpgradeModel;
using rollcall::GemMagnetUpgradeModel;

// Two milestones a level, at 100 gems and then 200. Two gems lie in the way and one beside it.
Setup Upgrades(int gems, int maxLevel = 2) {
    const Track track = Track(1).Item("Gem").Item("Gem", R"("repeat": {"count": 2, "step": [2.5, 0, 0]})");
    // Levels start at 1, so maxLevel 2 leaves one level to climb, in two steps of 100. With more
    // levels, the steps of level 2 cost 200 each. A milestone step of 0 keeps the count at two on
    // each level.
    const auto upgrade =
        fmt::format(R"({{"maxLevel": {}, "priceConfig": {{"start": 100, "step": 2, "formula": "Multiply"}},
        "milestoneConfig": {{"start": 2, "step": 0, "formula": "Plus"}}}})",
                    maxLevel);
    return Campaign(3, 0, track)
        .Saved("SoftCurrencyAmount", gems)
        .Content(
            "Settings/CharacterSettings",
            fmt::format(R"({{"magnetRadiusMinMax": [0.5, 4], "upgradeDenomination": {0}, "upgradeGemMagnet": {0}}})",
                        upgrade));
}

// The name must belong to a card in the current scene, as a failed search is not caught before the
// dereference. The reference points to the scene's own component, so fetch it again after a
// relaunch.
const rollcall::UpgradePropertyView& Card(const Player& player, std::string_view name) {
    const auto cards = player.level().scene().FindComponents<rollcall::UpgradePropertyView>();
    return **std::ranges::find(cards, name, &engine::Component::name);
}

void Raise(Player& player, std::string_view card) {
    player.TapOn(Card(player, card));
    // Long enough for a filled bar to turn into a level and for the card to accept the next tap.
    player.RunFor(1.2f);
}

// The first tap starts the run. The result is what was picked up during this level, not the
// player's balance.
int GemsOnTheTrack(Player& player) {
    player.Tap();
    player.RunUntil([&] { return player.level().finished(); });
    return player.Get<rollcall::SoftCurrencyController>().collectedDuringLevel();
}

TEST(Upgrades, AreBoughtKeptAndFeltOnTheTrack) {
    Player player(Upgrades(450));
    EXPECT_EQ(GemsOnTheTrack(player), 2);

    player.Relaunch();
    for (int step = 0; step < 2; ++step) Raise(player, "UpgradeMagnet");
    // 450 less two steps of 100; the two gems of the first run are not in the balance.
    EXPECT_EQ(player.gems(), 250);
    EXPECT_EQ(GemsOnTheTrack(player), 3);

    player.Relaunch();
    // Two steps take 200 and reach the top level; the third tap finds nothing left to buy and
    // costs nothing, so 50 remain.
    for (int step = 0; step < 3; ++step) Raise(player, "UpgradeGems");
    EXPECT_EQ(player.gems(), 50);
    EXPECT_TRUE(player.Shows("满级"));

    player.Relaunch();
    // The magnet brings in all three gems, and the raised denomination makes each count double.
    EXPECT_EQ(GemsOnTheTrack(player), 6);
}

TEST(Upgrades, ABarLeftFullRollsOverFree) {
    Player player(Upgrades(1000, 5));
    Raise(player, "UpgradeGems");
    player.TapOn(Card(player, "UpgradeGems"));
    // Stops while the second step is paid but the level has not yet gone up. The relaunch must
    // complete the level without charging again: 1000 less two steps is 800.
    player.RunFor(0.3f);
    ASSERT_EQ(player.Get<DenominationUpgradeModel>().level(), 1);
    player.Relaunch();
    EXPECT_EQ(player.Get<DenominationUpgradeModel>().level(), 2);
    EXPECT_EQ(player.Get<DenominationUpgradeModel>().milestone(), 0);
    EXPECT_EQ(player.gems(), 800);
}

TEST(Upgrades, RapidTapsBuyOneStep) {
    Player player(Upgrades(1000));
    player.Hammer("Card");
    player.RunFor(1);
    // One step of 100 is charged however many taps land.
    EXPECT_EQ(player.gems(), 900);
}

TEST(Upgrades, AStepThatCannotBePaidTakesAWatchedVideo) {
    // With 99 gems the first step is one gem out of reach. A video that is ready gives the step,
    // one that fails gives nothing, and with none available the free offer is not shown.
    for (const std::string_view ads : {"ready", "fail", "none"}) {
        SCOPED_TRACE(ads);
        Player player(WithAds(Upgrades(99), ads));
        ASSERT_EQ(player.Shows("免费领取"), ads != "none");
        if (ads == "none") continue;
        player.TapOn(Card(player, "UpgradeMagnet"));
        // The tap alone must not grant the step; it comes only after the video has run.
        EXPECT_EQ(player.Get<GemMagnetUpgradeModel>().milestone(), 0);
        player.RunFor(10);
        EXPECT_EQ(player.Get<GemMagnetUpgradeModel>().milestone(), ads == "ready" ? 1 : 0);
        EXPECT_EQ(player.gems(), 99);
    }
}

TEST(Upgrades, GemsSpentOnOneCardAreNotOfferedByTheOther) {
    Player player(WithAds(Upgrades(200), "fail"));
    player.TapOn(Card(player, "UpgradeGems"));
    // Short enough that the first card is still busy when the second is bought. Together they use
    // up all 200 gems, so the last tap falls back to the video, which fails and leaves the first
    // card at one milestone.
    player.RunFor(0.05f);
    Raise(player, "UpgradeMagnet");
    ASSERT_EQ(player.gems(), 0);
    Raise(player, "UpgradeGems");
    EXPECT_EQ(player.Get<DenominationUpgradeModel>().level(), 1);
    EXPECT_EQ(player.Get<DenominationUpgradeModel>().milestone(), 1);
}

// A label shrinks to its rectangle, so a long title fills it: the rectangle must leave the card's border clear.
TEST(Upgrades, CardWordsKeepClearOfTheBorderAndThePicture) {
    for (const engine::IVec2& size : {engine::IVec2(540, 1260), engine::IVec2(720, 960)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        test::Setup setup = Upgrades(0);
        // The size has to be set before the player is created from this setup.
        setup.app.size = size;
        const Player player(setup);
        const engine::Rect screen{{}, engine::Vec2(size)};
        for (const char* name : {"UpgradeGems", "UpgradeMagnet"}) {
            const auto rect = [&](std::string_view path) {
                return engine::RectTransform::Of(Card(player, name).transform().Find(path)->object()).screenRect();
            };
            const engine::Rect card = rect("Card");
            EXPECT_TRUE(screen.Contains(card.min) && screen.Contains(card.max())) << name;
            // A twentieth of the card's width is kept free on all four sides: a card 200 wide
            // leaves 10 at each edge.
            const float margin = card.size.x / 20;
            const engine::Rect inner{card.min + margin, card.size - 2 * margin};
            for (const char* words : {"Card/Title", "Card/Level"}) {
                const engine::Rect text = rect(words);
                EXPECT_TRUE(inner.Contains(text.min) && inner.Contains(text.max())) << name << " " << words;
                for (const char* picture : {"Card/Picture", "Card/Picture/Badge"}) {
                    const engine::Rect art = rect(picture);
                    // Two rectangles are apart when one lies wholly beyond an edge of the other;
                    // touching edges still count as apart.
                    const bool apart = text.min.x >= art.max().x || text.min.y >= art.max().y ||
                                       text.max().y <= art.min.y || text.max().x <= art.min.x;
                    EXPECT_TRUE(apart) << name << " " << words << " over " << picture;
                }
            }
        }
    }
}

TEST(Upgrades, AMagnetWithNoLevelsToClimbKeepsItsSmallestRadius) {
    // Levels start at 1, so neither limit leaves a range to spread the radius over. A share
    // computed over maxLevel - 1 would divide zero by zero for 1, and the exact comparison would
    // catch such a result.
    for (const int maxLevel : {1, -1}) {
        const Player player(Upgrades(0, maxLevel));
        EXPECT_EQ(player.Find<rollcall::GemMagnet>()->sphereCollider->radius(), 0.5f);
    }
}

}  // namespace
}  // namespace test
