/*
 * Plays short built tracks and checks who is still aboard after walls, glass, traps, gaps and dead
 * stops, and what the revive offer makes of a lost run. A Track goes into a test::Run, the run is
 * advanced to a named item or a condition, and then the head count, the level's state and the
 * signal counters are read. Counters are taken before the run moves and dereferenced after it.
 */
#include <gmock/gmock.h>

#include "engine/physics/Rigidbody.h"
#include "framework/QJSgnl.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Destructible.h"
#include "gameplay/barriers/Wall.h"
#include "gameplay/losses/PlayerKillController.h"
#include "support/game/Run.h"

namespace rollcall {
namespace {

using test::Track;
using Player = GCSgnl::PlayerSignals;

// A cost equal to the number aboard takes everyone and leaves the wall standing (3 against 3),
// while 5 against 3 breaks it and leaves 2. A wall that costs nothing still breaks and still
// raises KillCharacters once.
TEST(Ram, AWallTakesItsCostOrEveryoneAndOneAnnouncementFollows) {
    struct Case {
        int aboard, cost, left;
        bool broken;
    };
    for (auto [aboard, cost, left, broken] : {Case{5, 3, 2, true}, Case{3, 3, 0, false}, Case{2, 0, 2, true}}) {
        // The run starts with one character aboard, so the track supplies one fewer than the case
        // names.
        test::Run run(Track().Characters(aboard - 1).Wall(cost));
        const auto some = run.Count<Player::KillCharacters>(), all = run.Count<Player::AllCharactersKilled>();
        run.PlayUntilPast("Wall");
        EXPECT_EQ(run.captured(), left);
        EXPECT_EQ(run.Find<Wall>()->broken, broken);
        EXPECT_EQ(*some, broken ? 1 : 0);
        EXPECT_EQ(*all, broken ? 0 : 1);
        EXPECT_EQ(run.level().failed(), !broken);
        run.ExpectSoundSeating();
    }
}

// One at the start and four picked up make five, so four left means the pair charged a single
// character.
TEST(Ram, TheSeamOfTwoWallsCostsOnlyOne) {
    test::Run run(Track().Characters(4).Item("TwoWalls"));
    run.PlayUntilPast("TwoWalls");
    EXPECT_EQ(run.captured(), 4);
}

TEST(Ram, GlassBurstsIntoPiecesThatFlyOnAndStayUntilTheNextLevel) {
    test::Run run(Track().Characters(2).Item("GlassPane").Space(60));
    run.RunUntil([&] { return !run.Find<Glass>(); });
    run.RunFor(0.05f);
    EXPECT_EQ(run.captured(), 2);
    // The pieces are looked up as the scene's last root, which holds as long as no other root is
    // added after the burst.
    const engine::SceneObject& shards = *run.level().scene().roots().back();
    const auto pieces = shards.GetComponentsInChildren<engine::Rigidbody>();
    ASSERT_FALSE(pieces.empty());
    for (const engine::Rigidbody* piece : pieces) EXPECT_GT(piece->velocity().z, 2);

    run.RunFor(6);
    EXPECT_TRUE(engine::IsAlive(&shards));
    EXPECT_EQ(shards.GetComponentsInChildren<engine::Rigidbody>().size(), pieces.size());
}

TEST(Losses, ATrapTakesOneCharacterOnce) {
    test::Run run(Track().Characters(2).Item("Saw"));
    run.PlayUntilPast("Saw");
    // Three were aboard; a count of one would mean that the saw had charged twice.
    EXPECT_EQ(run.captured(), 2);
    EXPECT_EQ(run.vehicle(), "Unicycle");
}

TEST(Losses, AGapAndADeadStopCostEveryone) {
    // Added to the booster, this box collider, 8 by 4 by 1, is the dead stop.
    const std::string boulder = R"("children": [{"BoxCollider": {"_size": [8, 4, 1]}}])";
    for (const Track& track : {Track().Characters(2).Gap(30), Track().Characters(2).Item("Booster", boulder)}) {
        test::Run run(track);
        run.PlayUntilDecided();
        EXPECT_TRUE(run.level().failed());
        EXPECT_EQ(run.captured(), 0);
    }
}

TEST(Losses, AnEmptyVehicleThatRollsOverTheLineWinsNothing) {
    // With revive on offer the level is still open while the wreck rolls on.
    test::Run run(Track(), test::Setup().Saved("Level", 2));
    const float line = run.level().transform().Find("Finish/Line")->position().z;
    run.RunUntil([&] { return run.position().z > line - 3; });
    run.Get<PlayerKillController>().KillAll();
    // Setting the wreck beyond the line makes the crossing independent of the speed it has left.
    run.player().transform().setPosition({0, 0, line + 1.5f});
    run.RunFor(1);
    EXPECT_FALSE(run.level().finished());
}

TEST(Revive, AWatchedVideoPutsOneCharacterBackPastWhatEndedTheRunOnce) {
    test::Run run(Track().Characters(2).Wall(9).Characters(1).Gap(30).Characters(1), test::Setup().Saved("Level", 2));
    const auto applies = run.Count<QJSgnl::ReviveSignals::Apply>();
    const auto cancels = run.Count<QJSgnl::ReviveSignals::Cancel>();
    // Three aboard cannot pay for a wall of 9, so the count drops to zero here.
    run.RunUntil([&] { return run.captured() == 0; });
    const float wreck = run.position().z;
    run.Press("Video");
    run.Press("Continue");
    EXPECT_EQ(run.captured(), 1);
    EXPECT_EQ(run.vehicle(), "Unicycle");
    EXPECT_GT(run.position().z, wreck);
    EXPECT_NEAR(run.position().y, 0, 0.1f);
    run.HandTo(playtest::BotKind::Careful);
    // The revived character picks up the one standing between the wall and the gap, which makes
    // two.
    run.RunUntil([&] { return run.captured() == 2; }, 5);
    run.TakeBack();

    // Into the gap a second time: that one is final, with no offer to let run out.
    run.RunUntil([&] { return run.level().failed(); }, 10);
    EXPECT_EQ(*applies, 1);
    EXPECT_EQ(*cancels, 0);
    EXPECT_EQ(run.captured(), 0);
}

TEST(Revive, DecliningOrWaitingFailsTheLevel) {
    for (const bool declines : {true, false}) {
        test::Run run(Track().Wall(9), test::Setup().Saved("Level", 2));
        const auto cancels = run.Count<QJSgnl::ReviveSignals::Cancel>();
        run.PlayUntilPast("Wall");
        if (declines) run.Press("NoThanks");
        // Eight seconds outlast the offer. After a press of NoThanks the same wait shows that the
        // timeout does not raise a second Cancel.
        run.RunFor(8);
        EXPECT_TRUE(run.level().failed());
        EXPECT_EQ(*cancels, 1);
    }
}

}  // namespace
}  // namespace rollcall
