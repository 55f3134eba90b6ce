/*
 * Checks what reaches the player's senses during a run: haptics, the pop-ups over the vehicle,
 * camera shake and slowed time. Haptics are read back from the event log in the game's data
 * directory, through a reader that remembers how far it has got. The other effects leave no such
 * record here, so they are sampled from the live scene after single steps. Switches are saved into
 * the Setup before the run is made, and each effect is tested with its switch off as well, except
 * for the pop-ups.
 */
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "engine/camera/CameraMoves.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/popups/PopUpView.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Wall.h"
#include "platform/Platform.h"
#include "support/game/Run.h"

namespace rollcall {
namespace {

using engine::Json;
using test::Track;
using Felt = platform::IHaptics::Type;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// What the player has felt since the last call, as the haptics were told it.
class Hand {
public:
    // Nothing is read yet, so the first Take also returns what was logged before this object was
    // made.
    explicit Hand(const test::Game& game) : _path(game.dataDir.path() / "events.jsonl") {}

    // Reads the whole file again each time and skips the lines already taken. Lines for every
    // receiver are counted, not just those for the haptics, so the mark stays right: after 5 lines
    // in all, the next call begins at the line with number 5.
    std::vector<Felt> Take() {
        std::vector<Felt> felt;
        std::ifstream file(_path);
        size_t number = 0;
        for (std::string line; std::getline(file, line); ++number) {
            if (number < _taken) continue;
            const Json event = Json::Parse(line);
            // The logged number is cast straight to the enum, so both must use the same values.
            if (event["to"].string() == "haptics") felt.push_back(static_cast<Felt>(event["type"].integer()));
        }
        // After the loop `number` is the count of all lines in the file.
        _taken = number;
        return felt;
    }

private:
    std::filesystem::path _path;
    size_t _taken = 0;
};

// Puts armed vehicles on the first rung, so a track whose highest rung is 1 can still test a
// launch.
test::Setup ArmedFromTheStart() {
    return test::Setup().Content("Rungs/1", R"({"main": {"dummy": "@Vehicles/Tank"},
        "alt1": {"dummy": "@Vehicles/Mammoth"}, "alt2": {"dummy": "@Vehicles/MissileLauncherTruck"}})");
}

// Each capture is a soft tap, a gem or a launch a firmer one, what costs characters a heavy one, and a lost level is
// felt as a failure. Played until past the item, or until the level is decided.
TEST(Haptics, EachEventOfTheRunIsFeltAsItsOwnKind) {
    struct Case {
        const char* until;
        // How many soft taps are expected first; `felt` lists only what follows them. This works
        // because each track puts its people before the item.
        int characters;
        Track track;
        test::Setup setup;
        std::vector<Felt> felt;
    };
    const std::vector<Case> cases = {
        {"Gem", 2, Track().Characters(2).Item("Gem"), {}, {Felt::MediumImpact}},
        {"Saw", 2, Track().Characters(2).Item("Saw"), {}, {Felt::HeavyImpact}},
        {"Wall", 3, Track().Characters(3).Wall(2), {}, {Felt::HeavyImpact}},
        {"TargetWall",
         16,
         Track(1).Characters(16).Space(10).Item("TargetWall"),
         ArmedFromTheStart(),
         {Felt::MediumImpact, Felt::HeavyImpact}},
        {"", 1, Track().Characters(1).Gap(30), {}, {Felt::HeavyImpact, Felt::Failure}},
    };
    for (const auto& [until, characters, track, setup, felt] : cases) {
        SCOPED_TRACE(until);
        test::Run run(track, setup);
        Hand hand(run);
        if (*until)
            run.PlayUntilPast(until);
        else
            run.PlayUntilDecided();
        // For the gem this gives soft, soft, medium. The match is exact in order and length, so an
        // extra or a missing tap fails too.
        std::vector<Felt> expected(characters, Felt::SoftImpact);
        expected.insert(expected.end(), felt.begin(), felt.end());
        EXPECT_THAT(hand.Take(), ElementsAreArray(expected));
    }
}

TEST(Haptics, AGatesButtonIsFeltFirmlyAndAWinAtTheEnd) {
    test::Run run(Track().Characters(1));
    Hand hand(run);
    // The signal is sent by hand, so no gate is needed on the track. Taking the events right after
    // it also clears them away from those of the win.
    run.Get<SignalHub>().Get<GCSgnl::GCLevelItemSignals::ButtonPress>().Dispatch();
    EXPECT_THAT(hand.Take(), ElementsAre(Felt::MediumImpact));
    run.PlayUntilDecided();
    ASSERT_TRUE(run.level().won());
    const std::vector<Felt> felt = hand.Take();
    EXPECT_THAT(felt, testing::Contains(Felt::Success).Times(1));
    // The success has to be the last thing felt, as well as the only one of its kind.
    EXPECT_EQ(felt.back(), Felt::Success);
    EXPECT_THAT(felt, testing::Not(testing::Contains(Felt::Failure)));
}

TEST(Haptics, NothingIsFeltWithTheSwitchOff) {
    // With the switch on, this same track gives two soft taps and a heavy one.
    test::Run run(Track().Characters(2).Item("Saw"), test::Setup().Saved("Haptic", false));
    Hand hand(run);
    run.PlayUntilDecided();
    EXPECT_THAT(hand.Take(), IsEmpty());
}

// A wall that is rammed and a missile that strikes shake the camera hard and slow time for a moment, each only while
// its switch is on.
// Where each pop-up that can be seen draws its letters, on the screen.
std::vector<std::pair<std::string, engine::Rect>> SeenPopUps(const test::Run& run) {
    std::vector<std::pair<std::string, engine::Rect>> seen;
    for (TextPopUpView* popUp : run.level().scene().FindComponents<TextPopUpView>()) {
        // A pop-up that has faded out can still be in the scene, and it must not count as covering
        // another.
        if (popUp->GetComponent<engine::CanvasGroup>()->alpha() <= 0) continue;
        const engine::Rect box = engine::RectTransform::Of(popUp->object()).screenRect();
        // The box can be larger than the letters, so the text is measured instead. The great width
        // keeps it on one line, and the world scale turns the result into its size on the screen.
        const engine::Vec2 ink = popUp->text()->PreferredSize(10000) * popUp->transform().worldScale().x;
        seen.emplace_back(popUp->text()->text(), engine::Rect{box.center() - ink * 0.5f, ink});
    }
    return seen;
}

// The comparisons are strict, so two boxes that only share an edge do not overlap: one may end at
// x = 100 where the next begins.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

// Counts that follow each other closely, and the "FULL" of each rider turned away, never cover each other or leave the
// screen.
TEST(CapturePopUps, PopUpsInFlightTogetherNeverCoverEachOther) {
    // The motorcycle has 5 seats, one of them the driver's. Of the 9 people on the track 4 fit,
    // and the other 5 are turned away, which brings counts and "FULL" up close together.
    Track track(2);
    // Riders one by one, a little more than a burst apart, until the motorcycle is full.
    for (int rider = 0; rider < 6; ++rider) track.Characters(1).Space(-8);
    test::Run run(track.Characters(3).Space(20));
    int mostAtOnce = 0;
    std::set<std::string> texts;
    // The loop ends on a lost level, at z = 120 or after 12 seconds' worth of frames, so a run
    // that gets stuck cannot hang the test.
    for (int frame = 0; frame < 60 * 12 && !run.level().failed() && run.position().z < 120; ++frame) {
        const auto seen = SeenPopUps(run);
        mostAtOnce = std::max(mostAtOnce, static_cast<int>(seen.size()));
        for (size_t a = 0; a < seen.size(); ++a) {
            texts.insert(seen[a].first);
            const engine::Vec2 screen(engine::Screen::size());
            ASSERT_TRUE(seen[a].second.min.x >= 0 && seen[a].second.max().x <= screen.x) << seen[a].first;
            // Starting at a + 1 compares each pair once and never a pop-up with itself.
            for (size_t b = a + 1; b < seen.size(); ++b) {
                ASSERT_FALSE(Overlap(seen[a].second, seen[b].second)) << seen[a].first << " over " << seen[b].first;
            }
        }
        run.Step();
    }
    // Proves that several pop-ups really were up together; otherwise the overlap check would have
    // had nothing to compare.
    EXPECT_GE(mostAtOnce, 3) << mostAtOnce;
    EXPECT_TRUE(texts.contains("FULL"));
}

TEST(Ram, AHitShakesTheCameraAndSlowsTimeForAMoment) {
    struct Case {
        const char* item;
        Track track;
        test::Setup setup;
    };
    for (const bool on : {true, false}) {
        const Json switches = Json::Object({{"ShakeWhenTouchingBarrier", on}, {"SlowMoWhenTouchingBarrier", on}});
        // Taken by value, so each pass adds its switches to its own copy of the setup.
        for (auto [item, track, setup] :
             {Case{"Wall", Track().Characters(3).Wall(2), {}},
              Case{"TargetWall", Track(1).Characters(16).Space(10).Item("TargetWall"), ArmedFromTheStart()}}) {
            SCOPED_TRACE(fmt::format("{}, switched {}", item, on ? "on" : "off"));
            test::Run run(track, setup.Saved("ConfigProperties", Json::Object({{"_configs", switches}})));
            const auto& noise = *run.Get<VirtualCameraController>().main->GetComponent<engine::CameraNoise>();
            float strongest = 0;
            float slowest = 1;
            // Shake and slowdown both pass quickly, so the extremes are kept from step to step
            // rather than read at the end.
            const auto watch = [&] {
                strongest = std::max(strongest, noise.amplitudeGain());
                slowest = std::min(slowest, engine::Time::timeScale());
            };
            run.RunUntil([&] {
                watch();
                return run.Find<Wall>()->broken;
            });
            // The effects follow the break, so sampling goes on for 30 more frames.
            for (int frame = 0; frame < 30; ++frame) {
                run.Step();
                watch();
            }
            EXPECT_NEAR(strongest, on ? 5 : 0, 0.5f);
            EXPECT_NEAR(slowest, on ? 0.5f : 1, 0.01f);

            run.RunFor(1);
            // Both must return to exactly their resting values. The time scale is shared by the
            // whole engine, so one left low would also slow whatever runs next.
            EXPECT_EQ(noise.amplitudeGain(), 0);
            EXPECT_EQ(engine::Time::timeScale(), 1);
        }
    }
}

}  // namespace
}  // namespace rollcall
