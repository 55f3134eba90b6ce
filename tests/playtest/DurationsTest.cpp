#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/core/Math.h"
#include "playtest/Durations.h"

namespace playtest {
namespace {

// The sample at or below which that share of the samples fall, from all of them sorted.
double Exact(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::max<size_t>(rank, 1) - 1];
}

// Frames as a long playtest has them: most short, in whole microseconds, and a few long ones between.
class Frames {
public:
    double Next() {
        if (Draw() % 100 == 0) return 8.2 + static_cast<double>(Draw() % 400'000) / 997;  // 8.2 to 409 ms
        return static_cast<double>(20 + Draw() % 8'000) / 1000;                           // 0.020 to 8.019 ms
    }

    static std::vector<double> Take(int count) {
        Frames frames;
        std::vector<double> taken(count);
        std::ranges::generate(taken, [&] { return frames.Next(); });
        return taken;
    }

private:
    std::uint64_t Draw() { return (_state = _state * 6364136223846793005u + 1442695040888963407u) >> 33; }
    std::uint64_t _state = 12345;
};

TEST(Durations, GivesThePercentilesOfTheWholeSeries) {
    const std::vector<double> frames = Frames::Take(200'000);
    Durations durations;
    for (double ms : frames) durations.Add(ms);
    EXPECT_EQ(durations.count(), 200'000);

    for (double share : {0.001, 0.01, 0.25, 0.5, 0.9, 0.98, 0.99, 0.995, 0.999, 0.9999, 1.0}) {
        SCOPED_TRACE(share);
        const double exact = Exact(frames, share);
        const double found = durations.Percentile(share);
        // To the nearest microsecond below 8.192 ms; above, never more than a 4096th under.
        if (exact < 8.192) {
            EXPECT_NEAR(found, exact, 1e-9);
        } else {
            EXPECT_LE(found, exact + 0.0005);
            EXPECT_GE(found, exact * (1 - 1.0 / 4096));
        }
    }
    EXPECT_EQ(durations.Percentile(1), *std::ranges::max_element(frames));
    const engine::Json json = durations.ToJson();
    EXPECT_EQ(json["p50"].number(), engine::Math::Round(Exact(frames, 0.5), 3));
    EXPECT_EQ(json["max"].number(), engine::Math::Round(Exact(frames, 1), 3));
}

// What the heap holds, in small blocks and in pages of their own.
size_t HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST(Durations, TakesTheSameSpaceHoweverLongTheSeries) {
    Durations durations;
    durations.Add(1);
    const size_t before = HeapBytes();
    Frames frames;
    for (int frame = 0; frame < 1'000'000; ++frame) durations.Add(frames.Next());
    EXPECT_EQ(HeapBytes(), before);
}

TEST(Durations, StartsAfreshAndKeepsTheExtremes) {
    Durations durations;
    EXPECT_TRUE(durations.ToJson() == engine::Json());
    for (double ms : {900.0, 500'000.0, 3.0}) durations.Add(ms);
    // Past the last bin a frame still counts, and the longest is told as it was.
    EXPECT_EQ(durations.Percentile(1), 500'000.0);
    EXPECT_NEAR(durations.Percentile(0.5), 900, 900.0 / 4096);
    EXPECT_NEAR(durations.totalMs(), 500'903, 1e-6);

    durations.Clear();
    EXPECT_EQ(durations.count(), 0);
    EXPECT_TRUE(durations.ToJson() == engine::Json());
    for (double ms : {0.5, 0.25, -0.001}) durations.Add(ms);
    EXPECT_EQ(durations.Percentile(0.01), 0);
    EXPECT_EQ(durations.Percentile(0.5), 0.25);
    EXPECT_EQ(durations.Percentile(1), 0.5);
}

}  // namespace
}  // namespace playtest
