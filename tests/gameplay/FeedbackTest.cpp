#include <fstream>

#include <gmock/gmock.h>

#include "engine/camera/CameraMoves.h"
#include "engine/core/Time.h"
#include "framework/cameras/VirtualCameraController.h"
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
    explicit Hand(const test::Game& game) : _path(game.dataDir.path() / "events.jsonl") {}

    std::vector<Felt> Take() {
        std::vector<Felt> felt;
        std::ifstream file(_path);
        size_t number = 0;
        for (std::string line; std::getline(file, line); ++number) {
            if (number < _taken) continue;
            const Json event = Json::Parse(line);
            if (event["to"].string() == "haptics") felt.push_back(static_cast<Felt>(event["type"].integer()));
        }
        _taken = number;
        return felt;
    }

private:
    std::filesystem::path _path;
    size_t _taken = 0;
};

test::Setup ArmedFromTheStart() {
    return test::Setup().Content("Rungs/1", R"({"main": {"dummy": "@Vehicles/Tank"},
        "alt1": {"dummy": "@Vehicles/Mammoth"}, "alt2": {"dummy": "@Vehicles/MissileLauncherTruck"}})");
}

// Each capture is a soft tap, a gem or a launch a firmer one, what costs characters a heavy one, and a lost level is
// felt as a failure. Played until past the item, or until the level is decided.
TEST(Haptics, EachEventOfTheRunIsFeltAsItsOwnKind) {
    struct Case {
        const char* until;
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
        std::vector<Felt> expected(characters, Felt::SoftImpact);
        expected.insert(expected.end(), felt.begin(), felt.end());
        EXPECT_THAT(hand.Take(), ElementsAreArray(expected));
    }
}

TEST(Haptics, AGatesButtonIsFeltFirmlyAndAWinAtTheEnd) {
    test::Run run(Track().Characters(1));
    Hand hand(run);
    run.Get<SignalHub>().Get<GCSgnl::GCLevelItemSignals::ButtonPress>().Dispatch();
    EXPECT_THAT(hand.Take(), ElementsAre(Felt::MediumImpact));
    run.PlayUntilDecided();
    ASSERT_TRUE(run.level().won());
    const std::vector<Felt> felt = hand.Take();
    EXPECT_THAT(felt, testing::Contains(Felt::Success).Times(1));
    EXPECT_EQ(felt.back(), Felt::Success);
    EXPECT_THAT(felt, testing::Not(testing::Contains(Felt::Failure)));
}

TEST(Haptics, NothingIsFeltWithTheSwitchOff) {
    test::Run run(Track().Characters(2).Item("Saw"), test::Setup().Saved("Haptic", false));
    Hand hand(run);
    run.PlayUntilDecided();
    EXPECT_THAT(hand.Take(), IsEmpty());
}

// A wall that is rammed and a missile that strikes shake the camera hard and slow time for a moment, each only while
// its switch is on.
TEST(Ram, AHitShakesTheCameraAndSlowsTimeForAMoment) {
    struct Case {
        const char* item;
        Track track;
        test::Setup setup;
    };
    for (const bool on : {true, false}) {
        const Json switches = Json::Object({{"ShakeWhenTouchingBarrier", on}, {"SlowMoWhenTouchingBarrier", on}});
        for (auto [item, track, setup] :
             {Case{"Wall", Track().Characters(3).Wall(2), {}},
              Case{"TargetWall", Track(1).Characters(16).Space(10).Item("TargetWall"), ArmedFromTheStart()}}) {
            SCOPED_TRACE(fmt::format("{}, switched {}", item, on ? "on" : "off"));
            test::Run run(track, setup.Saved("ConfigProperties", Json::Object({{"_configs", switches}})));
            const auto& noise = *run.Get<VirtualCameraController>().main->GetComponent<engine::CameraNoise>();
            float strongest = 0;
            float slowest = 1;
            const auto watch = [&] {
                strongest = std::max(strongest, noise.amplitudeGain());
                slowest = std::min(slowest, engine::Time::timeScale());
            };
            run.RunUntil([&] {
                watch();
                return run.Find<Wall>()->broken;
            });
            for (int frame = 0; frame < 30; ++frame) {
                run.Step();
                watch();
            }
            EXPECT_NEAR(strongest, on ? 5 : 0, 0.5f);
            EXPECT_NEAR(slowest, on ? 0.5f : 1, 0.01f);

            run.RunFor(1);
            EXPECT_EQ(noise.amplitudeGain(), 0);
            EXPECT_EQ(engine::Time::timeScale(), 1);
        }
    }
}

}  // namespace
}  // namespace rollcall
