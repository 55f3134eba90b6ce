/*
 * Drives vehicles along short tracks built in code and checks steering, flight, missiles and what
 * barriers and items do to the people aboard. Each test describes a Track, sometimes with a Setup
 * that changes saved data or content, and gives both to a test::Run. The run is then moved on by
 * time, by a condition or until it is past a named item, and the test reads position, vehicle and
 * captured count. That count includes the driver, so it starts at 1 on an empty track. Signal
 * counters are asked for before the play that they measure.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "framework/currency/SoftCurrency3D.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Destructible.h"
#include "gameplay/barriers/Gates.h"
#include "gameplay/barriers/Wall.h"
#include "gameplay/characters/Character.h"
#include "gameplay/items/CaptureMonitor.h"
#include "gameplay/items/TrackItems.h"
#include "gameplay/ladder/VehicleMode.h"
#include "gameplay/missiles/MissileTarget.h"
#include "gameplay/vehicles/VehicleDummySpot.h"
#include "gameplay/vehicles/WheelVehicles.h"
#include "support/game/Run.h"

namespace rollcall {
namespace {

using engine::Json;
using playtest::BotKind;
using test::Track;

// Makes the saved selection hold just this vehicle, so the ladder uses it on its rung instead of
// that rung's main one.
test::Setup Selected(const char* vehicle) {
    return test::Setup().Saved("VehiclesSaveData", Json::Object({{"_selectedVehicles", Json::Array({vehicle})}}));
}

// Centres the stroke on the thumb's rest point: a stroke of -0.9 starts 0.45 to one side and ends
// about 0.45 to the other. The thumb is held for a further second before it lifts, so callers read
// a vehicle that has had time to follow.
void Drag(test::Run& run, engine::Vec2 by, float seconds) {
    const engine::Vec2 from = playtest::Thumb::Rest - by / 2.0f;
    run.thumb.Press(from);
    for (float t = 0; t < seconds; t += test::Game::Frame) {
        run.Step();
        run.thumb.MoveTo(from + by * (t / seconds));
    }
    run.RunFor(1);
    run.thumb.Lift();
}

// A stroke of 0.2 moves the vehicle about 2 units, ten to one. The second stroke would carry it
// from 2 to -7 at that rate, yet it has to stop at about -3.45, and the upward part of the stroke
// must not lift it.
TEST(Steering, ADragMovesTheVehicleWhichLeansIntoItAndStaysOnTheTrack) {
    test::Run run(Track().Space(100));
    Drag(run, {0.2f, 0}, 0.4f);
    EXPECT_NEAR(run.position().x, 2, 0.3f);
    Drag(run, {-0.9f, 0.5f}, 0.4f);
    EXPECT_NEAR(run.position().x, -3.45f, 0.1f);
    EXPECT_NEAR(run.position().y, 0, 0.05f);

    engine::Transform& vehicle = run.player().vehicleDummy()->transform();
    // The two angles treat the sign of their last argument differently: -0.1 gives a tilt of +24
    // degrees about z, while 0.5 gives a turn of +45 about y.
    VehicleDummy::TiltZ(vehicle, 1, -0.1f);
    EXPECT_NEAR(vehicle.localEulerAngles().z, 24, 0.01f);
    VehicleDummy::TurnY(vehicle, 1, 0.5f);
    EXPECT_NEAR(vehicle.localEulerAngles().y, 45, 0.01f);
}

// Gaps of length zero leave seams in the track without a hole to fall into.
TEST(Steering, TheVehicleNeitherJuddersNorSnagsOnASeam) {
    test::Run run(Track().Gap(0).Gap(0).Gap(0));
    run.RunFor(0.2f);
    // `z` is the position before the step, so every frame is checked by itself: 10 units per
    // second times the frame length, within 0.002. A snag that evened out over several frames
    // would still be caught.
    for (float z = run.position().z; z < 70; z = run.position().z) {
        run.Step();
        ASSERT_NEAR(run.position().z - z, 10 * test::Game::Frame, 0.002f) << z;
        ASSERT_NEAR(run.position().y, 0, 0.02f) << z;
    }
}

TEST(Steering, ARampThrowsTheVehicleOverAGapAndItsBoostWearsOff) {
    // The negative space moves the following gap back towards the ramp, so the vehicle meets it
    // while still thrown.
    test::Run run(Track().Item("Ramp").Space(-16).Gap(10).Space(40));
    float fastest = 0;
    // The peak speed has to be gathered on the way, because the boost is over by the time the run
    // has passed 70: 16 at the fastest, then exactly 10 again. A captured count of 1 shows that
    // the driver came across.
    run.RunUntil([&] {
        fastest = std::max(fastest, run.player().rigidbody()->velocity().z);
        return run.position().z > 70;
    });
    EXPECT_NEAR(fastest, 16, 0.1f);
    EXPECT_FLOAT_EQ(run.player().rigidbody()->velocity().z, 10);
    EXPECT_EQ(run.captured(), 1);
}

TEST(Vehicles, TheDoubleWheelRollsWithoutLeaning) {
    test::Run run(Track().Space(60),
                  test::Setup().Content("Rungs/1", R"({"main": {"dummy": "@Vehicles/DoubleWheel"}})"));
    run.RunFor(1.5f);
    // The rolling shows on the first seat's own transform, while the vehicle above it has to keep
    // exactly zero angles.
    const engine::Transform& wheel = run.player().vehicleDummy()->spots()[0]->transform();
    // A copy, not a reference, so it still holds the old rotation after the drag.
    const engine::Quat before = wheel.localRotation();
    Drag(run, {0.3f, 0}, 0.1f);
    EXPECT_EQ(run.vehicle(), "Double Wheel");
    EXPECT_NE(wheel.localRotation(), before);
    EXPECT_EQ(run.player().vehicleDummy()->transform().localEulerAngles(), engine::Vec3());
}

TEST(Flight, EachFlierKeepsToItsBandAndPassesARingWallUnharmed) {
    struct Case {
        const char* flier;
        // Counts the driver too, which is why the track gets one person fewer: 19 to pick up for
        // 20 aboard.
        int aboard;
    };
    for (const Case& c : {Case{"Helicopter", 20}, Case{"Drone", 20}, Case{"Tiltrotor", 20}, Case{"Airplane", 24},
                          Case{"Biplane", 24}, Case{"Twinjet", 24}}) {
        SCOPED_TRACE(c.flier);
        test::Run run(Track().Characters(c.aboard - 1).Space(100).Item("RingWall"), Selected(c.flier));
        // The vehicle is checked only when everyone is aboard, since the flier is reached by
        // climbing the ladder.
        run.RunUntil([&] { return run.captured() == c.aboard; });
        ASSERT_EQ(run.vehicle(), c.flier);
        // Long strokes up and down push the flier to the ends of its band: above 4 but at most 6,
        // then below 2 but not under 0.
        Drag(run, {0, 0.9f}, 0.5f);
        EXPECT_THAT(run.position().y, testing::AllOf(testing::Gt(4), testing::Le(6)));
        Drag(run, {0, -0.9f}, 0.5f);
        EXPECT_THAT(run.position().y, testing::AllOf(testing::Ge(0), testing::Lt(2)));

        run.HandTo(BotKind::Careful);
        run.PlayUntilPast("RingWall");
        // The wall counts as broken even when it is flown through without loss, so the unchanged
        // count is what proves that the hole was hit.
        EXPECT_TRUE(run.Find<RingWall>()->broken);
        EXPECT_EQ(run.captured(), c.aboard);
    }
}

TEST(Flight, MissingTheHoleCostsTheRingWallsPrice) {
    // 19 picked up and the driver make 20; the 15 left show a price of 5.
    test::Run run(Track().Characters(19).Item("RingWall"));
    run.PlayUntilPast("RingWall");
    EXPECT_EQ(run.captured(), 15);
}

// Of the 17 aboard, one goes with each missile, which leaves 15. Zero rams prove that both targets
// fell to missiles and not to the vehicle itself.
TEST(Missiles, EachArmedVehicleBreaksBothKindsOfTargetForOneCharacterEach) {
    for (const char* armed : {"Tank", "Mammoth", "Missile Launcher Truck"}) {
        SCOPED_TRACE(armed);
        test::Run run(Track(5).Characters(16).Space(20).Item("TargetWall").Space(20).Item("TargetBarrel"),
                      Selected(armed));
        const auto hits = run.Count<GCSgnl::VehicleDummySignals::MissileExplosion>();
        const auto rams = run.Count<GCSgnl::VehicleDummySignals::TouchBarrier>();
        run.PlayUntilPast("TargetBarrel");
        EXPECT_EQ(run.vehicle(), armed);
        EXPECT_EQ(run.captured(), 15);
        EXPECT_EQ(*hits, 2);
        EXPECT_EQ(*rams, 0);
        EXPECT_TRUE(run.Find<Wall>()->broken);
        // A broken wall can still be found and asked, whereas a destroyed barrel is gone from the
        // scene.
        EXPECT_EQ(run.Find<Destructible>(), nullptr);
        run.ExpectSoundSeating();

        // The launcher truck leaves its launch seats empty; the end game fills each free seat once.
        run.PlayUntilFinish();
        // Two seats are free after the two missiles, so 15 becomes 17 again and no more.
        EXPECT_EQ(run.captured(), 17);
        run.ExpectSoundSeating();
    }
}

// The first rung itself is replaced by armed vehicles and is also the highest, so no climb comes
// before the shot: 17 aboard less one missile is 16.
TEST(Missiles, AVehicleThatIsArmedFromTheStartFiresToo) {
    test::Run run(Track(1).Characters(16).Space(10).Item("TargetWall"),
                  test::Setup().Content("Rungs/1",
                                        R"({"main": {"dummy": "@Vehicles/Tank"}, "alt1": {"dummy": "@Vehicles/Mammoth"},
                                                       "alt2": {"dummy": "@Vehicles/MissileLauncherTruck"}})"));
    const auto hits = run.Count<GCSgnl::VehicleDummySignals::MissileExplosion>();
    const auto rams = run.Count<GCSgnl::VehicleDummySignals::TouchBarrier>();
    run.PlayUntilPast("TargetWall");
    EXPECT_EQ(run.vehicle(), "Tank");
    EXPECT_EQ(*hits, 1);
    EXPECT_EQ(*rams, 0);
    EXPECT_EQ(run.captured(), 16);
}

TEST(Missiles, OneWhoseTargetIsGoneExplodesInTheAir) {
    test::Run run(Track(5).Characters(16).Space(20).Item("TargetBarrel"));
    const auto launches = run.Count<GCSgnl::VehicleDummySignals::MissileLaunch>();
    const auto hits = run.Count<GCSgnl::VehicleDummySignals::MissileExplosion>();
    // Stops at the launch, so that the barrel can be removed while the missile is still on its
    // way.
    run.RunUntil([&] { return *launches == 1; });
    run.Find<Destructible>()->Destroy();
    run.RunFor(2);
    EXPECT_EQ(*hits, 1);
}

TEST(Items, AButtonOpensItsGateAndAMissedOneCostsTheGatesPrice) {
    for (const char* gate : {"SlidingGate", "FallingGate"}) {
        for (const BotKind bot : {BotKind::Careful, BotKind::Idle}) {
            test::Run run(Track(2).Characters(4).Space(24).Item(gate));
            run.HandTo(bot);
            run.PlayUntilPast(gate);
            EXPECT_EQ(run.Find<Gate>()->opened, bot == BotKind::Careful) << gate;
            // Four people and the driver make 5. The careful bot presses the button and keeps them
            // all; the idle one pays 4 and has 1 left.
            EXPECT_EQ(run.captured(), bot == BotKind::Careful ? 5 : 1) << gate;
        }
    }
}

TEST(Items, ABoardSlidesToAndFro) {
    test::Run run(Track().Space(60).Item("Board"));
    const engine::Transform& board = run.Find<Board>()->transform();
    // One second after passing 2.75 the board is back near the middle, and it has 1.1 s more to
    // pass -2.75, so the slide is even on both sides.
    run.RunUntil([&] { return board.position().x > 2.75f; }, 2);
    run.RunFor(1);
    EXPECT_NEAR(board.position().x, 0, 0.15f);
    run.RunUntil([&] { return board.position().x < -2.75f; }, 1.1f);
}

// Three are aboard when the monitor is read and the motorcycle holds 5, so 2 of the 6 people stay
// visible and the other 4 become gems.
TEST(Items, AMonitorShowsOnlyThoseStillNeededAndGemsForTheRest) {
    test::Run run(Track().Characters(2).Space(30).Item("Booster", R"("name": "Monitor",
        "MaxToVehicleCaptureMonitor": {"_maxToVehicle": "@Vehicles/Motorcycle", "_putGemsInsteadOfInactive": true},
        "children": [{"template": "@Items/Man", "repeat": {"count": 6, "step": [0, 0, 2]}}])"));
    const auto shown = [&] { return run.Find<CaptureMonitor>()->GetComponentsInChildren<Character>().size(); };
    run.RunUntil([&] { return run.captured() == 3; });
    EXPECT_EQ(shown(), 2u);
    EXPECT_EQ(run.level().scene().FindComponents<SoftCurrency3D>().size(), 4u);
    run.PlayUntilFinish();
    EXPECT_EQ(run.captured(), 5);
}

// The capture rule sets those standing by the track waving as the run begins; a monitor shows and hides them as it is.
TEST(Items, EveryoneAMonitorShowsWavesLikeTheOthers) {
    std::string level = Track(3).Characters(2).Space(30).Wall(2).Space(40).text();
    const std::string people = R"("Characters": {"children": [)";
    // The new entry ends in a comma, so the list needs at least one person after it, which
    // Characters(2) provides.
    level.replace(level.find(people), people.size(),
                  people + R"({"template": "@Items/Crew", "position": [0, 0, 80]},)");
    test::Game game(test::Setup().Levels({level}));
    game.Tap();
    int seen = 0;
    game.RunUntil([&] {
        for (const Character* man : game.Find<CaptureMonitor>()->GetComponentsInChildren<Character>()) {
            // Those already being captured have stopped waiting by the track, so their animation
            // is not checked.
            if (man->captureStarted) continue;
            ++seen;
            EXPECT_EQ(man->animator()->current(), "Waving");
        }
        return game.level().finished();
    });
    // Without this the test would pass even if no one had ever been looked at.
    EXPECT_GT(seen, 0);
}

TEST(Items, ASetterPricesItsWallToDropThePlayerToAVehicle) {
    test::Run run(Track().Characters(7).Item(
        "Wall", R"("DropToVehicleSacrificeSetter": {"_dropToVehicle": "@Vehicles/Motorcycle"})"));
    run.PlayUntilPast("Wall");
    // 8 are aboard and the motorcycle holds 5, so the price works out at 3.
    EXPECT_EQ(run.Find<Wall>()->sacrificeAmount(), 3);
    EXPECT_EQ(run.vehicle(), "Motorcycle");
}

}  // namespace
}  // namespace rollcall
