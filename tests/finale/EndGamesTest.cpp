#include <gmock/gmock.h>

#include "engine/animation/Rig.h"
#include "engine/assets/Content.h"
#include "engine/core/Error.h"
#include "finale/EndGame.h"
#include "finale/EndGameMultiplier.h"
#include "finale/FinishController.h"
#include "finale/RhombusEndGame.h"
#include "finale/SpheresEndGame.h"
#include "framework/currency/SoftCurrencyController.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Destructible.h"
#include "gameplay/characters/Character.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "support/game/Run.h"

namespace rollcall {
namespace {

using engine::Json;
using playtest::BotKind;
using test::Track;

constexpr int SeatsOfRung[] = {2, 5, 9, 13, 17, 21, 25};
constexpr int GemsOnTrack = 3;

// What the items that were touched should come to, by the end game's own rule, whichever items the bot touched on its
// way; MultipliersComeToTheFiguresWorkedOutByHand holds the figures that do not lean on that rule.
struct Tally {
    std::string endGame;
    float multiplier = 1;
    int gems = GemsOnTrack;
    int touches = 0;

    void Add(const EndGameMultiplier& item) {
        ++touches;
        const auto* rhombus = dynamic_cast<const RhombusMultiplier*>(&item);
        if (endGame == "Blocks" || endGame == "Stairs") {
            multiplier = item.x();
        } else if (endGame == "Counters") {
            multiplier = std::max(multiplier + item.x(), 1.0f);
        } else if (rhombus && !rhombus->containsGems()) {
            gems = engine::Math::RoundToInt(gems * item.x());
        } else {
            gems += static_cast<int>(item.x());
        }
    }
};

class EachEndGame : public testing::TestWithParam<const char*> {};

TEST_P(EachEndGame, EndsWinsAndPaysWithEveryRungSteeredOrNot) {
    const std::string name = GetParam();
    for (int rung = 1; rung <= 7; ++rung) {
        for (const BotKind bot : {BotKind::Careful, BotKind::Idle}) {
            SCOPED_TRACE(fmt::format("rung {}, {}", rung, bot == BotKind::Idle ? "idle" : "careful"));
            const int aboard = SeatsOfRung[rung - 1];
            // Far enough into the campaign for a revive to be on offer, which a won level must never open.
            test::Run run(
                Track(rung).Item("Gem", R"("repeat": {"count": 3, "step": [0, 0, 2]})").Characters(aboard - 1),
                test::Setup()
                    .Saved("Level", 2)
                    .Content(
                        "Settings/GameplaySettings",
                        fmt::format(R"({{"endGames": {{"variants": [], "defaultVariant": "@EndGames/{}"}}}})", name)));
            Tally tally{name};
            run.Get<SignalHub>().Get<GCSgnl::EndGameSignals::TouchMultiplier>().On(
                [&](EndGameMultiplier* item) { tally.Add(*item); });
            run.PlayUntilFinish();
            run.HandTo(bot);
            run.PlayUntilDecided();

            const auto& gems = run.Get<SoftCurrencyController>();
            EXPECT_FALSE(run.level().failed());
            // The shipped gates and blocks hold tenths and quarters, so the tally is exact but for the sum's float.
            EXPECT_NEAR(gems.multiplier(), tally.multiplier, 1e-4f);
            const bool hasLooseGems = name == "Blocks" || name == "Walls" || name == "Spheres";
            if (hasLooseGems) {
                EXPECT_GE(gems.collectedDuringLevel(), GemsOnTrack);
            } else {
                EXPECT_EQ(gems.collectedDuringLevel(), tally.gems);
            }
            if (name == "Stairs") {
                EXPECT_NEAR(gems.multiplier(), 1 + 0.1f * static_cast<float>(aboard - 2), 1e-4f);
            }
            if (name == "Blocks") {
                EXPECT_EQ(tally.touches, 1);
            }
            EXPECT_EQ(
                run.saved("SoftCurrencyAmount"),
                Json(engine::Math::RoundToInt(gems.multiplier() * static_cast<float>(gems.collectedDuringLevel()))));
            EXPECT_EQ(run.saved("Level"), Json(3));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Finale, EachEndGame,
                         testing::Values("Blocks", "Counters", "Stairs", "Walls", "Spheres", "Rhombus", "Rings"),
                         [](const auto& which) { return which.param; });

// Stretches whose every gate or block shows one known value, so that the figures do not hang on the path taken.
constexpr const char* KnownCounters = R"({"children": [
    {"template": "@EndGames/Parts/CountersRow", "position": [0, 0, 20], "CountersRow": {"_possibleXes": [0.5, 0.5]}},
    {"template": "@EndGames/Parts/CountersRow", "position": [0, 0, 38], "CountersRow": {"_possibleXes": [-2, -2]}},
    {"template": "@Items/Saw", "position": [0, 0, 47]},
    {"template": "@EndGames/Parts/CountersRow", "position": [0, 0, 56], "CountersRow": {"_possibleXes": [0.125, 0.125]}},
    {"template": "@EndGames/Parts/CountersRow", "position": [0, 0, 74], "CountersRow": {"_possibleXes": [0.75, 0.75]}},
    {"template": "@EndGames/Parts/DeadEnd", "position": [0, 0, 90]}]})";
constexpr const char* KnownBlocks =
    R"({"children": [{"name": "Row", "position": [0, 2, 70], "BlocksRow": {"_blocks": ["*"]},
    "children": [{"template": "@EndGames/Parts/MultiplierBlock", "position": [-3, 0, 0], "BlockMultiplier": {"_x": 3},
                  "repeat": {"count": 4, "step": [2, 0, 0]}}]}]})";

TEST(Finale, MultipliersComeToTheFiguresWorkedOutByHand) {
    struct Case {
        const char* endGame;
        const char* stretch;
        int rung;
        BotKind bot;
        float multiplier;
        int balance;
    };
    // Three gems on the track, and none in these stretches.
    // Counters, one gate a row: 1 + 0.5 = 1.5; 1.5 - 2 is lifted to 1; 1 + 0.125 = 1.125, a midpoint, rounds to the
    // even 1.12; 1.12 + 0.75 = 1.87. The saw at 47 leaves one of a unicycle's two, so every row is reached.
    // The balance is 3 x 1.87 = 5.61, so 6.
    // Blocks, all valued 3: x3 and 9 gems.
    // Stairs, a car's 9 aboard: nine steps valued 1, 1.1 ... 1.8, and the climb ends on the eighth, so x1.7;
    // 3 x 1.7 = 5.1, so 5.
    for (const auto& [endGame, stretch, rung, bot, multiplier, balance] :
         {Case{"Counters", KnownCounters, 1, BotKind::Idle, 1.87f, 6},
          Case{"Counters", KnownCounters, 4, BotKind::Careful, 1.87f, 6},
          Case{"Blocks", KnownBlocks, 2, BotKind::Careful, 3, 9}, Case{"Stairs", "{}", 3, BotKind::Idle, 1.7f, 5}}) {
        SCOPED_TRACE(fmt::format("{}, rung {}", endGame, rung));
        test::Run run(
            Track(rung)
                .Item("Gem", R"("repeat": {"count": 3, "step": [0, 0, 2]})")
                .Characters(SeatsOfRung[rung - 1] - 1),
            test::Setup()
                .Content(
                    "Settings/GameplaySettings",
                    fmt::format(R"({{"endGames": {{"variants": [], "defaultVariant": "@EndGames/{}"}}}})", endGame))
                .Content(fmt::format("EndGames/{}", endGame), stretch));
        run.PlayUntilFinish();
        run.HandTo(bot);
        run.PlayUntilDecided();
        EXPECT_FALSE(run.level().failed());
        EXPECT_FLOAT_EQ(run.Get<SoftCurrencyController>().multiplier(), multiplier);
        EXPECT_EQ(run.saved("SoftCurrencyAmount"), Json(balance));
    }
}

TEST(Finale, TheRungChoosesTheEndGameWhileVariantsAreOn) {
    for (const bool variants : {true, false}) {
        test::Run run(Track().Characters(3),
                      test::Setup().Content("Settings/GameplaySettings",
                                            fmt::format(R"({{"endGames": {{"enableVariants": {}}}}})", variants)));
        run.PlayUntilFinish();
        EXPECT_EQ(run.Get<FinishController>().endGame()->name(), variants ? "Counters" : "Stairs");
    }
}

TEST(Finale, JumpingThePreparationTriggerStillBringsAnEndGame) {
    test::Run run{Track()};
    run.RunFor(1);
    run.player().transform().setPosition(run.level().transform().Find("Finish")->position() - engine::Forward * 3.0f);
    run.PlayUntilDecided();
    EXPECT_FALSE(run.level().failed());
}

TEST(Finale, BrokenSpheresSpillTheirGems) {
    test::Run run(Track(5).Characters(16));
    int spilled = 0;
    run.PlayUntilFinish();
    for (const auto* sphere : run.level().scene().FindComponents<SphereMultiplier>())
        sphere->destructible()->onDestruct.On(
            [&spilled, sphere](Destructible*) { spilled += static_cast<int>(sphere->x()); });
    run.PlayUntilDecided();
    EXPECT_GT(spilled, 0);
    EXPECT_EQ(run.Get<SoftCurrencyController>().collectedDuringLevel(), spilled);
}

TEST(Finale, ThoseWhoWereATanksTracksStandWholeInTheTower) {
    test::Run run(Track(5).Characters(16),
                  test::Setup().Content("Settings/GameplaySettings", R"({"endGames": {"enableVariants": false}})"));
    run.PlayUntilFinish();
    ASSERT_EQ(run.vehicle(), "Tank");
    run.PlayUntilDecided();
    for (Character* character : run.Get<PlayerCaptureController>().characters) {
        for (const engine::HumanBone bone : engine::AllHumanBones)
            ASSERT_LT(glm::distance(character->rig()->BonePosition(bone), character->transform().position()), 2.5f);
    }
}

TEST(Finale, AListShorterThanItsItemsIsRefusedAtLoad) {
    const test::Game game;
    for (
        const char* broken :
        {R"({"template": "@EndGames/Blocks", "BlocksEndGameView": {"_blockColors": ["#ffffff"]}})",
         R"({"template": "@EndGames/Stairs", "StairsEndGameView": {"_stepColors": []}})",
         R"({"template": "@EndGames/Rhombus", "overrides": {"Matrix": {"RhombusMatrix": {"_gemRanges": [[1, 2]]}}}})",
         R"({"template": "@EndGames/Rings", "overrides": {"Column": {"RingsCol": {"_xRanges": [[1, 2]]}}}})",
         R"({"template": "@EndGames/Spheres", "overrides": {"Matrix": {"SpheresMatrix": {"_gemRanges": [[1, 2]]}}}})"}) {
        engine::Content::Put("Broken", broken);
        EXPECT_THAT([] { engine::Content::Load<EndGameView>("Broken"); },
                    testing::ThrowsMessage<engine::ContentError>(testing::ContainsRegex("colour|ranges")));
    }
}

}  // namespace
}  // namespace rollcall
