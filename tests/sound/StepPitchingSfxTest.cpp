/*
 * Checks how StepPitchingSfx queues repeated plays and raises their pitch, by stepping it along
 * with the world.
 */
#include <gmock/gmock.h>

#include "sound/StepPitchingSfx.h"
#include "support/engine/Ear.h"
#include "support/engine/TestEngine.h"

namespace rollcall {
namespace {

TEST(StepPitching, QueuesAFewSpacesThemOutRisesAndFallsBackAfterAPause) {
    test::TestEngine world;
    test::Ear ear;
    StepPitchingSfx gem("Sounds/Run/Gem");
    world.RunFor(1);
    const auto play = [&](int times, int frames) {
        for (int i = 0; i < times; ++i) gem.Play();
        for (int i = 0; i < frames; ++i) {
            gem.Update();
            world.Step();
        }
        return ear.TakePitches();
    };
    const auto are = [](const std::vector<float>& pitches) { return testing::Pointwise(testing::FloatEq(), pitches); };

    // Of five plays asked for at once, three are heard in all, here and in the next line; the
    // other two are dropped.
    EXPECT_THAT(play(5, 3), are({1}));
    EXPECT_THAT(play(0, 9), are({1.01f, 1.02f}));
    EXPECT_THAT(play(1, 20), are({1.03f}));
    EXPECT_THAT(play(1, 20), are({1}));

    // A negative reset time keeps the pitch through the pause. The third play would reach 1 + 2 *
    // 4 = 9 but is held at 6.
    gem.resetTime = -1;
    gem.pitchStep = 4;
    EXPECT_THAT(play(2, 100), are({1, 5}));
    EXPECT_THAT(play(1, 100), are({6}));
}

}  // namespace
}  // namespace rollcall
