#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Json.h"

namespace playtest {

// The percentiles of a series of durations, in the same space however long the series runs, so that a long playtest
// measures the game and not its own bookkeeping. Below 8.192 ms each microsecond has its own bin, so a percentile
// there is the sample itself to the nearest microsecond; above, a bin is a 4096th of an octave wide, and a percentile
// is at most a 4096th (0.025%) below the sample it stands for. The largest is kept as it came; anything past 134
// seconds shares the last bin.
class Durations {
public:
    Durations();

    void Add(double ms);
    void Clear();

    std::int64_t count() const { return _count; }
    double totalMs() const { return _totalMs; }
    // The sample at or below which that share of the samples fall, from the least (near 0) to the largest (1).
    double Percentile(double share) const;
    // `p50`, `p99` and `max` in milliseconds to three decimals; null with no samples.
    engine::Json ToJson() const;

private:
    static constexpr int ExactBits = 13;  // each microsecond its own bin below 2^13
    static constexpr int Octaves = 14;    // then bins a 2^-12 of an octave wide, up to 2^27 microseconds
    static constexpr int BinsAnOctave = 1 << (ExactBits - 1);
    static constexpr int Bins = (1 << ExactBits) + Octaves * BinsAnOctave;

    static int BinOf(std::int64_t microseconds);
    static std::int64_t LeastOf(int bin);

    std::unique_ptr<std::array<std::uint32_t, Bins>> _bins;
    std::int64_t _count = 0;
    double _totalMs = 0, _maxMs = 0;
};

}  // namespace playtest
