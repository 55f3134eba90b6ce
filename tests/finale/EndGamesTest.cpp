#include <gmock/gmock.h>

#include "engine/animation/Rig.h"
#include "engine/assets/Content.h"
#include "engine/core/Error.h"
#include "finale/EndGame.h"
#include "finale/EndGameMultiplier.h"
#include "finale/FinishController.h"
#include "finale/SpheresEndGame.h"
#include "framework/currency/SoftCurrencyController.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Destructible.h"
#include "gameplay/characters/Character.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerView.h"
#include "support/game/Run.h"

namespace rollcall {
namespace {

using engine::Json;
using playtest::BotKind;
using test::Track;

constexpr int SeatsOfRung[] = {2, 5, 9, 13, 17, 21, 25};
constexpr int GemsOnTrack = 3;

class EachEndGame : public testing::TestWithParam<const char*> {};

// What holds on any path through the shipped stretches, whose values are drawn at random: the figures that hang on
// each end game's rule are worked out by hand in MultipliersComeToTheFiguresWorkedOutByHand.
TEST_P(EachEndGame, EndsWinsAndPaysWithEveryRungSteeredOrNot) {
    const std::string name = GetParam();
    const bool paysGems = name == "Walls" || name == "Spheres" || name == "Rhombus" || name == "Rings";
    const bool hasNoGems = name == "Counters" || name == "Stairs";
    // A full vehicle of n stands a tower of n that climbs n - 1 steps, valued 1, 1.1 ...: the n - 1-th is 1 + (n -
    // 2)/10.
    constexpr float StairsOfRung[] = {1, 1.3f, 1.7f, 2.1f, 2.5f, 2.9f, 3.3f};
    for (int rung = 1; rung <= 7; ++rung) {
        for (const BotKind bot : {BotKind::Careful, BotKind::Idle}) {
            SCOPED_TRACE(fmt::format("rung {}, {}", rung, bot == BotKind::Idle ? "idle" : "careful"));
            // Far enough into the campaign for a revive to be on offer, which a won level must never open.
            test::Run run(
                Track(rung)
                    .Item("Gem", R"("repeat": {"count": 3, "step": [0, 0, 2]})")
                    .Characters(SeatsOfRung[rung - 1] - 1),
                test::Setup()
                    .Saved("Level", 2)
                    .Content(
                        "Settings/GameplaySettings",
                        fmt::format(R"({{"endGames": {{"variants": [], "defaultVariant": "@EndGames/{}"}}}})", name)));
            int touches = 0;
            run.Get<SignalHub>().Get<GCSgnl::EndGameSignals::TouchMultiplier>().On(
                [&touches](EndGameMultiplier*) { ++touches; });
            run.PlayUntilFinish();
            run.HandTo(bot);
            run.PlayUntilDecided();

            const auto& gems = run.Get<SoftCurrencyController>();
            EXPECT_FALSE(run.level().failed());
            if (paysGems) {
                EXPECT_EQ(gems.multiplier(), 1);
            }
            if (hasNoGems) {
                EXPECT_EQ(gems.collectedDuringLevel(), GemsOnTrack);
            } else {
                EXPECT_GE(gems.collectedDuringLevel(), GemsOnTrack);
            }
            if (name == "Stairs") {
                EXPECT_FLOAT_EQ(gems.multiplier(), StairsOfRung[rung - 1]);
            }
            if (name == "Blocks") {
                EXPECT_EQ(touches, 1);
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

// A rhombus or a ring whose sensor spans the whole sky, so every path through its group passes it.
std::string Item(const char* kind, int count) {
    return fmt::format(
        R"({{"name": "Item", "repeat": {{"count": {1}, "step": [1, 0, 0]}},
        "{0}": {{"_model": "Model", "_txtX": "Model/Value", "_sensor": "Sensor", "_prefix": "+"}},
        "children": [{{"name": "Model", "MeshRenderer": {{"mesh": "@Meshes/Torus"}},
                       "children": [{{"template": "@EndGames/Parts/Value"}}]}},
                     {{"name": "Sensor", "BoxCollider": {{"_isTrigger": true, "_size": [40, 40, 0.6]}}}}]}})",
        kind, count);
}
std::string Group(const char* name, int z, const std::string& component, const char* kind, int items) {
    return fmt::format(R"({{"name": "{}", "position": [0, 0, {}], {}, "children": [{}]}})", name, z, component,
                       Item(kind, items));
}
const std::string KnownRhombus =
    fmt::format(R"({{"children": [{}, {}, {}]}})",
                Group("Matrix", 30, R"("RhombusMatrix": {"_gemRanges": [[8, 9], [8, 9], [8, 9]], "_x": -1})",
                      "RhombusMultiplier", 3),
                Group("Matrix", 55, R"("RhombusMatrix": {"_gemRanges": [[1, 2]], "_x": 1.5, "_xChance": 1})",
                      "RhombusMultiplier", 1),
                Group("Matrix", 80, R"("RhombusMatrix": {"_gemRanges": [[2, 3], [2, 3]], "_x": 1, "_xChance": 1})",
                      "RhombusMultiplier", 2));
const std::string KnownRings =
    fmt::format(R"({{"children": [{}, {}, {}]}})",
                Group("Column", 30, R"("RingsCol": {"_xRanges": [[7, 8], [7, 8], [7, 8]]})", "RingMultiplier", 3),
                Group("Column", 55, R"("RingsCol": {"_xRanges": [[4, 5], [4, 5]]})", "RingMultiplier", 2),
                Group("Column", 80, R"("RingsCol": {"_xRanges": [[12, 13]]})", "RingMultiplier", 1));
// Rows that cost two whichever wall or sphere is hit, with a known handful of gems behind each.
constexpr const char* KnownWalls = R"({"children": [
    {"template": "@EndGames/Parts/WallsRow", "position": [0, 0, 20], "repeat": {"count": 4, "step": [0, 0, 20]},
     "overrides": {"Left": {"Wall": {"_sacrificeAmount": 2}}, "Right": {"Wall": {"_sacrificeAmount": 2}}}},
    {"template": "@Items/Gem", "position": [0, 0, 26]},
    {"template": "@Items/Gem", "position": [0, 0, 46], "repeat": {"count": 2, "step": [0, 0, 3]}},
    {"template": "@Items/Gem", "position": [0, 0, 66], "repeat": {"count": 4, "step": [0, 0, 3]}},
    {"template": "@Items/Gem", "position": [0, 0, 86], "repeat": {"count": 8, "step": [0, 0, 1.5]}},
    {"template": "@EndGames/Parts/DeadEnd", "position": [0, 0, 104]}]})";
constexpr const char* KnownSpheres = R"({"children": [
    {"name": "Matrix", "position": [0, 0, 22], "SpheresMatrix": {"_gemRanges": [[1, 2]]},
     "children": [{"template": "@EndGames/Parts/Sphere", "Destructible": {"_sacrificeAmount": 2}}]},
    {"name": "Matrix", "position": [0, 0, 42], "SpheresMatrix": {"_gemRanges": [[2, 3]]},
     "children": [{"template": "@EndGames/Parts/Sphere", "Destructible": {"_sacrificeAmount": 2}}]},
    {"name": "Matrix", "position": [0, 0, 62], "SpheresMatrix": {"_gemRanges": [[4, 5]]},
     "children": [{"template": "@EndGames/Parts/Sphere", "Destructible": {"_sacrificeAmount": 2}}]},
    {"name": "Matrix", "position": [0, 0, 82], "SpheresMatrix": {"_gemRanges": [[8, 9]]},
     "children": [{"template": "@EndGames/Parts/Sphere", "Destructible": {"_sacrificeAmount": 2}}]},
    {"template": "@EndGames/Parts/DeadEnd", "position": [0, 0, 104]}]})";

TEST(Finale, MultipliersComeToTheFiguresWorkedOutByHand) {
    struct Case {
        const char* endGame;
        const char* stretch;
        int rung;
        int aboard;
        BotKind bot;
        float multiplier;
        int balance;
    };
    // Three gems on the track; the stretches hold only the gems named here.
    // Counters, one gate a row: 1 + 0.5 = 1.5; 1.5 - 2 is lifted to 1; 1 + 0.125 = 1.125, a midpoint, rounds to the
    // even 1.12; 1.12 + 0.75 = 1.87. The saw at 47 leaves one of a unicycle's two, so every row is reached.
    // The balance is 3 x 1.87 = 5.61, so 6.
    // Blocks, all valued 3: x3 and 9 gems.
    // Stairs, a car's 9 aboard: nine steps valued 1, 1.1 ... 1.8, and the climb ends on the eighth, so x1.7;
    // 3 x 1.7 = 5.1, so 5.
    // Rhombus, one item a group pays: 3 + 8 = 11; the lone item of the second group is the factor, and
    // 1.5 x 11 = 16.5 rounds to the even 16, so it pays 5; a factor of 1 makes none, so the third pays 2: 18, at x1.
    // Rings, one ring a column pays: 3 + 7 + 4 + 12 = 26, at x1.
    // Walls and spheres, 6 aboard a car: its 9 seats are filled first, and each row costs 2, so 9, 7, 5, 3 reach the
    // four rows and 1 is left for the dead end. Behind the walls lie 1, 2, 4 and 8 gems; the spheres spill as many.
    // Both come to 3 + 15 = 18; unfilled, the 6 would not have lasted past the third row.
    for (const auto& [endGame, stretch, rung, aboard, bot, multiplier, balance] :
         {Case{"Counters", KnownCounters, 1, 2, BotKind::Idle, 1.87f, 6},
          Case{"Counters", KnownCounters, 4, 13, BotKind::Careful, 1.87f, 6},
          Case{"Blocks", KnownBlocks, 2, 5, BotKind::Careful, 3, 9}, Case{"Stairs", "{}", 3, 9, BotKind::Idle, 1.7f, 5},
          Case{"Rhombus", KnownRhombus.c_str(), 3, 9, BotKind::Careful, 1, 18},
          Case{"Rings", KnownRings.c_str(), 3, 9, BotKind::Idle, 1, 26},
          Case{"Walls", KnownWalls, 3, 6, BotKind::Idle, 1, 18},
          Case{"Spheres", KnownSpheres, 3, 6, BotKind::Idle, 1, 18}}) {
        SCOPED_TRACE(fmt::format("{}, rung {}", endGame, rung));
        test::Run run(
            Track(rung).Item("Gem", R"("repeat": {"count": 3, "step": [0, 0, 2]})").Characters(aboard - 1),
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

TEST(Finale, TheEndGameIsBuiltOnceLoadedAndAtOnceFromItsSecondUse) {
    test::Run run(Track().Characters(3));
    // The frames from the preparation until the end game stands under the finish line.
    const auto framesToBuild = [&] {
        run.Get<SignalHub>().Get<GCSgnl::EndGameSignals::Prepare>().Dispatch();
        int frames = 0;
        for (; !run.Get<FinishController>().endGame() && frames < 5; ++frames) run.Step();
        return frames;
    };
    // The template loads in the next frame and its instance is made in the one after.
    EXPECT_EQ(framesToBuild(), 2);
    for (int level = 0; level < 2; ++level) {
        run.level().Finish();
        run.level().Win();
        run.level().Next();
        run.AwaitNextLevel();
        // Already loaded, it is made in the next frame.
        EXPECT_EQ(framesToBuild(), 1);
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

// The shipped face is lower than a character, so each step takes one; a face as tall as three of them is touched by
// three at once, and each touch leaves one behind. The climb ends all the same.
TEST(Finale, EveryTouchOfAStepsFaceLeavesTheTowersBottomCharacterOnIt) {
    constexpr const char* FaceAsTallAsThree = R"({"children": [
        {"name": "Model", "MeshRenderer": {"mesh": "@Meshes/Cube", "center": [0, 0.75, 1], "size": [6, 1.5, 2]}},
        {"name": "Front", "BoxCollider": {"_isTrigger": true, "_center": [0, 2.25, 0], "_size": [6, 4.2, 0.2]}},
        {"name": "Top", "BoxCollider": {"_isTrigger": true, "_center": [0, 2.25, 0.9], "_size": [6, 0.6, 0.2]}},
        {"template": "@EndGames/Parts/Value", "position": [1.15, 0, 1], "rotation": [90, 0, 0]}]})";
    constexpr int Aboard = 9;
    for (const auto& [face, leftOnTheFirst] : {std::pair{"{}", 1}, std::pair{FaceAsTallAsThree, 3}}) {
        SCOPED_TRACE(leftOnTheFirst);
        test::Run run(Track(3).Characters(Aboard - 1),
                      test::Setup()
                          .Content("Settings/GameplaySettings", R"({"endGames": {"enableVariants": false}})")
                          .Content("EndGames/Parts/Step", face));
        run.PlayUntilFinish();
        run.HandTo(BotKind::Idle);
        const auto inTower = [&] {
            const auto* tower = run.level().scene().FindComponent<PlayerFinishView>();
            return tower ? std::ssize(tower->object().GetComponentsInChildren<Character>()) : 0;
        };
        ASSERT_TRUE(run.RunUntil([&] { return inTower() == Aboard; }, 5));
        ASSERT_TRUE(run.RunUntil([&] { return inTower() < Aboard; }, 10));
        EXPECT_EQ(inTower(), Aboard - leftOnTheFirst);
        run.PlayUntilDecided();
        EXPECT_TRUE(run.level().won());
        EXPECT_EQ(inTower(), 0);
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
