/*
 * Counts each duration in a bin, and finds a percentile by adding up the bins from the shortest
 * until enough samples are covered. BinOf and LeastOf have to change together, since LeastOf
 * returns the smallest number of microseconds that BinOf puts in a bin.
 */
#include "playtest/Durations.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Math.h"

namespace playtest {

Durations::Durations() : _bins(std::make_unique<std::array<std::uint32_t, Bins>>()) {}

int Durations::BinOf(std::int64_t microseconds) {
    constexpr std::int64_t Exact = 1 << ExactBits;
    if (microseconds < Exact) return static_cast<int>(microseconds);
    // 10,000 microseconds, for example, are in octave 13 with shift 1, so the bin is 8192 + 0 +
    // (5000 - 4096) = 9096, shared with 10,001. LeastOf turns 9096 back into 5000 << 1 = 10,000.
    const int octave = std::bit_width(static_cast<std::uint64_t>(microseconds)) - 1;
    const int shift = octave - (ExactBits - 1);
    return static_cast<int>(Exact + std::int64_t{octave - ExactBits} * BinsAnOctave +
                            ((microseconds >> shift) - BinsAnOctave));
}

std::int64_t Durations::LeastOf(int bin) {
    constexpr int Exact = 1 << ExactBits;
    if (bin < Exact) return bin;
    const int octave = ExactBits + (bin - Exact) / BinsAnOctave;
    return std::int64_t{BinsAnOctave + (bin - Exact) % BinsAnOctave} << (octave - (ExactBits - 1));
}

void Durations::Add(double ms) {
    ms = std::max(ms, 0.0);
    // 2^27 - 1 falls in bin Bins - 1, so the cap keeps the index inside the array.
    constexpr std::int64_t Longest = (std::int64_t{1} << (ExactBits + Octaves)) - 1;
    ++(*_bins)[BinOf(std::min<std::int64_t>(std::llround(ms * 1000), Longest))];
    ++_count;
    _totalMs += ms;
    _maxMs = std::max(_maxMs, ms);
}

void Durations::Clear() {
    _bins->fill(0);
    _count = 0;
    _totalMs = _maxMs = 0;
}

double Durations::Percentile(double share) const {
    if (_count == 0) return 0;
    const auto rank =
        std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(share * static_cast<double>(_count))), 1);
    if (rank >= _count) return _maxMs;
    std::int64_t below = 0;
    for (int bin = 0; bin < Bins; ++bin) {
        below += (*_bins)[bin];
        // Rounding to a microsecond can lift a bin above the largest sample: 0.0126 ms is counted
        // as 0.013.
        if (below >= rank) return std::min(static_cast<double>(LeastOf(bin)) / 1000, _maxMs);
    }
    return _maxMs;
}

engine::Json Durations::ToJson() const {
    if (_count == 0) return {};
    const auto at = [this](double share) { return engine::Math::Round(Percentile(share), 3); };
    return engine::Json::Object({{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}});
}

}  // namespace playtest
