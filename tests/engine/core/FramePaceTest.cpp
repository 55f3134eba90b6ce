#include <vector>

#include <gmock/gmock.h>

#include "engine/core/FramePace.h"

namespace engine {
namespace {

constexpr FramePace::Rates Rates{.display = 60, .resting = 12, .restAfter = 2.5f};

// Runs a loop that begins each frame as soon as it is due, until `end`; what happens in it is up to `during`, which is
// called after each frame begins. Returns the frames' beginnings.
template <class During>
std::vector<double> Frames(FramePace& pace, double from, double end, During during) {
    std::vector<double> begun;
    for (double now = std::max(from, pace.due()); now < end; now = std::max(now, pace.due())) {
        pace.Began(now);
        begun.push_back(now);
        during(now);
    }
    return begun;
}

int Within(const std::vector<double>& frames, double from, double to) {
    return static_cast<int>(std::ranges::count_if(frames, [&](double t) { return t >= from && t < to; }));
}

TEST(FramePace, FramesComeAtTheDisplaysRateUntilTheScreenIsLeftAloneThenAtTheRestingRate) {
    struct Case {
        const char* what;
        bool input, moving;
        int secondFrames, tenthFrames;  // in the second second and in the tenth
    };
    for (const Case& c : {Case{"left alone", false, false, 60, 12}, Case{"a drag", true, false, 60, 60},
                          Case{"a run, untouched", false, true, 60, 60}}) {
        FramePace pace(0, Rates);
        const auto frames = Frames(pace, 0, 10, [&](double now) {
            if (c.input) pace.Heard(now);
            if (c.moving) pace.Moved(now);
        });
        EXPECT_NEAR(Within(frames, 1, 2), c.secondFrames, 1) << c.what;
        EXPECT_NEAR(Within(frames, 9, 10), c.tenthFrames, 1) << c.what;
        EXPECT_EQ(pace.resting(), c.tenthFrames == 12) << c.what;
    }
}

TEST(FramePace, APressAfterARestIsDrawnAtOnceAndTheDisplaysRateComesBack) {
    FramePace pace(0, Rates);
    Frames(pace, 0, 5, [](double) {});
    ASSERT_TRUE(pace.resting());
    const double press = 5.01;
    ASSERT_GT(pace.due(), press);
    pace.Heard(press);
    EXPECT_LE(pace.due(), press);
    const auto frames = Frames(pace, press, 6, [](double) {});
    EXPECT_EQ(frames.front(), press);
    EXPECT_NEAR(Within(frames, press, 6), 60, 1);
    EXPECT_FALSE(pace.resting());
    // Left alone again, it rests again.
    const auto later = Frames(pace, 6, 10, [](double) {});
    EXPECT_NEAR(Within(later, 9, 10), 12, 1);
}

TEST(FramePace, ThePlayersInputDoesNotHurryTheDisplaysRate) {
    FramePace pace(0, Rates);
    const auto frames = Frames(pace, 0, 1, [&](double now) {
        // A mouse reports far more often than the display shows.
        for (int i = 1; i <= 16; ++i) pace.Heard(now + i / 1000.0);
    });
    EXPECT_NEAR(static_cast<int>(frames.size()), 60, 1);
}

TEST(FramePace, ASlowFrameIsNotMadeUpForByABurstOfFramesAfterIt) {
    FramePace pace(0, Rates);
    pace.Began(0);
    pace.Began(0.5);  // half a second late
    const auto frames = Frames(pace, 0.5, 1.5, [](double) {});
    EXPECT_NEAR(static_cast<int>(frames.size()), 60, 1);
}

}  // namespace
}  // namespace engine
