#include <cmath>

#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "support/engine/TestEngine.h"

namespace rollcall {
namespace {

using engine::Recipe;

float Decibels(double amplitude) {
    return static_cast<float>(20 * std::log10(std::max(amplitude, 1e-9)));
}

// Levels of a clip as it is rendered, in dB below full scale.
struct Levels {
    float peak = 0;
    float rms = 0;
    float loudestTenth = 0;  // the RMS of its loudest tenth of a second, or of its whole if it is shorter
    float typicalBeat = 0;   // the median of the peaks of its half seconds

    explicit Levels(const std::vector<std::int16_t>& samples) {
        std::vector<double> values(samples.size());
        std::ranges::transform(samples, values.begin(), [](std::int16_t sample) { return sample / 32768.0; });
        double sum = 0, most = 0;
        for (const double value : values) {
            sum += value * value;
            most = std::max(most, std::abs(value));
        }
        peak = Decibels(most);
        rms = Decibels(std::sqrt(sum / static_cast<double>(values.size())));

        constexpr size_t Tenth = Recipe::SampleRate / 10;
        double window = 0, loudest = 0;
        for (size_t i = 0; i < values.size(); ++i) {
            window += values[i] * values[i];
            if (i >= Tenth) window -= values[i - Tenth] * values[i - Tenth];
            loudest = std::max(loudest, window);
        }
        loudestTenth = Decibels(std::sqrt(loudest / static_cast<double>(Tenth)));

        std::vector<double> beats;
        for (size_t start = 0; start < values.size(); start += Recipe::SampleRate / 2) {
            const auto end =
                values.begin() + static_cast<long>(std::min(values.size(), start + Recipe::SampleRate / 2));
            beats.push_back(std::abs(*std::ranges::max_element(values.begin() + static_cast<long>(start), end, {},
                                                               [](double v) { return std::abs(v); })));
        }
        std::ranges::nth_element(beats, beats.begin() + static_cast<long>(beats.size() / 2));
        typicalBeat = Decibels(beats[beats.size() / 2]);
    }
};

Levels LevelsOf(const std::string& path, float parameter = 0) {
    return Levels(engine::Content::Load<engine::AudioEvent>(path).ClipFor(parameter)->recipe().Render());
}

TEST(Mix, TheMusicSitsAtItsLevelWithItsPeaksWellBelowFullScale) {
    test::TestEngine test;
    const Levels music = LevelsOf("Sounds/Music");
    EXPECT_GE(music.rms, -22);
    EXPECT_LE(music.rms, -16);
    EXPECT_LE(music.peak, -6);
    RecordProperty("rms", std::to_string(music.rms));
}

// Each effect peaks above the loudest moment of the music and well above its every beat, and its loudest tenth of a
// second is well above the music's level. The vehicles' hum is no effect: it lies under the music.
TEST(Mix, EveryEffectStandsOutAboveTheMusicAndTheHumLiesUnderIt) {
    test::TestEngine test;
    const Levels music = LevelsOf("Sounds/Music");
    for (const std::string& path : engine::Content::List("Sounds")) {
        if (path == "Sounds/Music") continue;
        for (const engine::AudioClip* clip : engine::Content::Load<engine::AudioEvent>(path).clips()) {
            const Levels effect(clip->recipe().Render());
            if (path == "Sounds/Run/Vehicle") {
                EXPECT_LT(effect.peak, music.typicalBeat) << path;
                EXPECT_LT(effect.rms, music.rms - 6) << path;
                continue;
            }
            EXPECT_GE(effect.peak, music.peak + 1) << path;
            EXPECT_GE(effect.peak, music.typicalBeat + 2.5f) << path;
            EXPECT_LE(effect.peak, -3) << path;
            EXPECT_GE(effect.loudestTenth, music.rms + 3) << path;
        }
    }
}

}  // namespace
}  // namespace rollcall
