/*
 * Plays sounds into a loopback device and measures the samples that come back, by peak and by the
 * strength of single frequencies. The Loopback fixture steps the game and collects the sound of
 * each frame, so its Listen calls form the timeline of a test, and their order and lengths matter.
 * Further tests run without an output or a device, load faulty recipes, and render the shipped
 * sounds directly to compare their ends, contents and loudness.
 */
#include <array>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

using Samples = std::vector<float>;
using testing::HasSubstr;

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The amplitude of one frequency.
float Level(const Samples& samples, double frequency) {
    // Compares the samples with a sine and a cosine, so the phase of the tone does not matter. The
    // 2 / size factor turns the sum into an amplitude: a tone of volume 0.5 gives 0.5. Other
    // frequencies cancel only over whole cycles, as in a window of 0.1 s, which holds 30 cycles of
    // 300 Hz and 40 of 400 Hz. The samples must not be empty.
    double sine = 0, cosine = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double angle = 2 * std::numbers::pi * frequency * static_cast<double>(i) / Recipe::SampleRate;
        sine += samples[i] * std::sin(angle);
        cosine += samples[i] * std::cos(angle);
    }
    return static_cast<float>(2 * std::hypot(sine, cosine) / static_cast<double>(samples.size()));
}

// One second of a single pitch in Hz, or a loop of it. The short attack and release keep its ends
// from clicking. Doubled braces are fmt's way of writing a literal one.
std::string Tone(int pitch, bool loop, float volume = 0.5f) {
    return fmt::format(
        R"({{"volume": {}, "loop": {}, "voices": [{{"pitch": {}, "step": 1, "attack": 0.01, "release": 0.01}}]}})",
        volume, loop ? 1 : 0, pitch);
}

// Well below the 0.5 of a default Tone, so partly faded or shared sounds can still pass; Silent
// leaves room for traces near zero.
constexpr float Heard = 0.2f;
constexpr float Silent = 0.002f;

struct Loopback : testing::Test, test::TestEngine {
    AudioOutput& output;

    explicit Loopback(AudioOutput::Device device = AudioOutput::Device::Loopback)
        : output(engine.Add<AudioOutput>(device)) {
        // Beep is a one-shot of volume 0.2 that may sound twice at a time; Hum is a loop of volume
        // 0.5 that takes 0.6 s to fade out. The figures expected in the tests follow from these.
        Content::Put("Beep", R"({"type": "AudioEvent", "limit": 2, "clip": )" + Tone(400, false, 0.2f) + "}");
        Content::Put("Hum", R"({"type": "AudioEvent", "fadeOut": 0.6, "clip": )" + Tone(400, true) + "}");
    }

    // Moves the game on by whole frames and takes exactly one frame of sound after each, so game
    // and sound keep the same time. Rounding matters because the division can fall just short of a
    // whole number. Calls made only to let time pass drop their result.
    Samples Listen(float seconds) {
        Samples all;
        for (long frame = 0; frame < std::lround(seconds / Frame); ++frame) {
            Step();
            std::ranges::copy(output.Listen(Frame), std::back_inserter(all));
        }
        return all;
    }
};

TEST_F(Loopback, AOneShotIsHeardAtOnceAndEndsEvenWhileTheGameIsPaused) {
    EXPECT_LT(Peak(Listen(0.1f)), Silent);
    // Stops game time, though the sound below must still start and run out.
    Time::setTimeScale(0);
    Audio::PlayOneShot("Beep");
    // The first frame already has to carry the tone; the limit is low because the attack takes up
    // part of it.
    EXPECT_GT(Level(Listen(Frame), 400), 0.05f);
    EXPECT_GT(Level(Listen(0.96f), 400), 0.1f);
    Listen(0.1f);
    EXPECT_LT(Peak(Listen(0.1f)), Silent);
}

TEST_F(Loopback, AnInstanceIsPitchedFadedRestartedAndStopped) {
    AudioInstance hum = Audio::CreateInstance("Hum");
    hum.setPitch(1.5f);
    hum.Start();
    Listen(2);
    // A pitch of 1.5 turns 400 Hz into 600. The two seconds before also take the loop over its
    // seam several times.
    EXPECT_GT(Level(Listen(0.1f), 600), Heard);
    hum.setPitch(1);
    const float full = Level(Listen(0.1f), 400);
    EXPECT_GT(full, Heard);

    hum.Stop(StopMode::FadeOut);
    Listen(0.24f);
    // The window runs from 0.24 to 0.34 s of a 0.6 s fade, so its middle lies near the halfway
    // point.
    EXPECT_NEAR(Level(Listen(0.1f), 400), full / 2, full / 10);
    hum.Start();
    Listen(1);
    // Starting again in the middle of a fade must bring back the full volume.
    EXPECT_NEAR(Level(Listen(0.1f), 400), full, full / 10);

    hum.Stop(StopMode::Immediate);
    Listen(2 * Frame);
    EXPECT_FALSE(hum.isPlaying());
    EXPECT_LT(Peak(Listen(0.1f)), Silent);
}

TEST_F(Loopback, AReleasedLoopPlaysOnUnlessTheOutputIsMuted) {
    AudioInstance hum = Audio::CreateInstance("Hum");
    hum.Start();
    hum.Release();
    // Once released, the handle no longer governs the sound: this Stop has no effect, as the hum
    // heard at the end shows.
    hum.Stop(StopMode::Immediate);
    output.setMuted(true);
    EXPECT_LT(Peak(Listen(1.5f)), Silent);
    output.setMuted(false);
    // Muting only silences the output; the loop has run on beneath it.
    EXPECT_GT(Level(Listen(0.1f), 400), Heard);
}

TEST_F(Loopback, TheParameterPicksTheClipButNeverStartsAStoppedInstance) {
    Content::Put("Motor", fmt::format(R"({{"type": "AudioEvent", "parameter": "Gear", "variants": [
        {{"value": 1, "clip": {}}}, {{"value": 2, "clip": {}}}]}})",
                                      Tone(300, true), Tone(500, true)));
    AudioInstance motor = Audio::CreateInstance("Motor");
    EXPECT_FALSE(motor.event()->FindParameter("Speed"));
    const AudioParameterId gear = motor.event()->FindParameter("Gear").value();
    motor.Start();
    // Started, but with no variant for the parameter's initial value, so nothing is heard until a
    // gear is set.
    EXPECT_LT(Peak(Listen(0.1f)), Silent);

    for (auto [value, heard, gone] : {std::tuple{1.f, 300, 500}, {2.f, 500, 300}}) {
        motor.SetParameter(gear, value);
        // Leaves time for the old clip to die away before the mix is measured.
        Listen(0.4f);
        const Samples mix = Listen(0.1f);
        EXPECT_GT(Level(mix, heard), Heard);
        EXPECT_LT(Level(mix, gone), Silent);
    }

    motor.Stop(StopMode::FadeOut);
    // Would pick the 300 Hz clip on a playing instance, but must not bring back one that was
    // stopped.
    motor.SetParameter(gear, 1);
    Listen(0.4f);
    EXPECT_LT(Peak(Listen(0.1f)), Silent);
}

// The beeps are far enough apart not to share their loudness, and a whole number of cycles, so that two add up.
TEST_F(Loopback, AnEventSoundsNoMoreOftenThanItsLimitAndFreesItsSources) {
    Audio::PlayOneShot("Beep");
    const float one = Peak(Listen(1.2f));
    EXPECT_NEAR(one, 0.2f, 0.01f);
    // Two hundred beeps in all, enough to run out of sources if finished ones were not given back.
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 5; ++i) {
            Audio::PlayOneShot("Beep");
            Listen(0.2f);
        }
        // The five beeps start 0.2 s apart and last a second each. In this window, from 1.0 to 1.6
        // s, the peak of two shows that the newest displace the oldest: those begun at 0.6 and 0.8
        // s still sound, whereas the first two would have ended or be ending.
        ASSERT_NEAR(Peak(Listen(0.6f)), 2 * one, one / 10) << round;
        Listen(0.4f);
    }
}

TEST_F(Loopback, EffectsStartedTogetherShareTheirLoudnessAndTwinsAreHeardOnce) {
    Content::Put("Low", R"({"type": "AudioEvent", "clip": )" + Tone(300, false, 0.2f) + "}");
    // Skips the attack, measures, then waits until the one-second effects are over, so that each
    // round begins in silence.
    const auto levels = [&] {
        Listen(0.1f);
        const Samples mix = Listen(0.1f);
        Listen(1);
        return std::pair{Level(mix, 400), Level(mix, 300)};
    };
    Audio::PlayOneShot("Beep");
    const float alone = levels().first;
    EXPECT_NEAR(alone, 0.2f, 0.01f);

    Audio::PlayOneShot("Beep");
    Audio::PlayOneShot("Beep");
    // Two starts of one event in the same frame give 0.2, not 0.4.
    EXPECT_NEAR(levels().first, alone, alone / 20) << "twins";

    // The first of a burst is heard whole, the second at half its power.
    Audio::PlayOneShot("Beep");
    Audio::PlayOneShot("Low");
    const auto [beep, low] = levels();
    EXPECT_NEAR(beep, alone, alone / 20);
    // Half the power is the amplitude divided by the root of 2: 0.2 becomes about 0.141.
    EXPECT_NEAR(low, alone / std::numbers::sqrt2, alone / 20);
    Audio::PlayOneShot("Low");
    // A gap of 0.1 s still counts as together, while the beeps 0.2 s apart in the limit test do
    // not share.
    Listen(0.1f);
    Audio::PlayOneShot("Beep");
    EXPECT_NEAR(levels().first, alone / std::numbers::sqrt2, alone / 20);

    // A loop is no reason to turn an effect down, and is not turned down for one.
    AudioInstance hum = Audio::CreateInstance("Hum");
    hum.Start();
    Listen(0.5f);
    Audio::PlayOneShot("Low");
    const Samples both = Listen(0.2f);
    EXPECT_NEAR(Level(both, 300), alone, alone / 20);
    EXPECT_NEAR(Level(both, 400), 0.5f, 0.025f);
}

TEST_F(Loopback, TheMixNeverClips) {
    Content::Put("Loud", R"({"type": "AudioEvent", "limit": 100, "clip": )" + Tone(200, true, 1) + "}");
    // A hundred full-scale loops would add up to a hundred times what the output can hold.
    std::vector<AudioInstance> loud(100, Audio::CreateInstance("Loud"));
    for (AudioInstance& one : loud) one.Start();
    Samples mix = Listen(0.5f);
    EXPECT_LT(Peak(mix), 1.00001f);  // full scale, give or take rounding
    // A flattened sine would have a strong third harmonic.
    mix = Listen(0.2f);
    // The mix has to be turned down as a whole: still loud at 200 Hz, yet with next to nothing at
    // 600 Hz.
    EXPECT_GT(Level(mix, 200), 0.5f);
    EXPECT_LT(Level(mix, 600), 0.02f);
}

struct UnlimitedLoopback : Loopback {
    UnlimitedLoopback() : Loopback(AudioOutput::Device::UnlimitedLoopback) {}
};

TEST_F(UnlimitedLoopback, TellsHowFarPastFullScaleTheMixWouldGo) {
    std::vector<AudioInstance> hums(3, Audio::CreateInstance("Hum"));
    for (AudioInstance& hum : hums) hum.Start();
    Listen(0.5f);
    // Three hums of 0.5 add up to 1.5, past full scale, as this device does not hold the mix down.
    // It also shows that each copy in the vector sounds by itself.
    EXPECT_NEAR(Peak(Listen(0.2f)), 1.5f, 0.05f);
}

TEST_F(Loopback, ASourcePlaysLateLayersOneShotsAndDiesWithItsObject) {
    SceneObject& object = Spawn(R"({"AudioSource": {"loop": true, "clip": )" + Tone(400, false) + "}}");
    auto& source = *object.GetComponent<AudioSource>();
    source.Play(0.3f);
    // Just short of the 0.3 s delay.
    EXPECT_LT(Peak(Listen(0.28f)), Silent);
    // Runs past the end of the one-second clip, so what is heard next proves that the source's own
    // loop setting repeats it.
    Listen(1.3f);
    const float full = Level(Listen(0.1f), 400);
    EXPECT_GT(full, Heard);

    Content::Put("High", R"({"type": "AudioClip", "volume": 0.5, "voices": [{"notes": "A5", "step": 1}]})");
    source.PlayOneShot(&Content::Load<AudioClip>("High"));
    // Set after the one-shot has begun, and it must halve that sound too: both tones fall from 0.5
    // to 0.25. A5 is 880 Hz.
    source.setVolume(0.5f);
    Listen(0.1f);
    const Samples both = Listen(0.1f);
    EXPECT_NEAR(Level(both, 400), full / 2, 0.01f);
    EXPECT_NEAR(Level(both, 880), full / 2, 0.01f);

    Destroy(&object);
    Listen(3 * Frame);
    EXPECT_LT(Peak(Listen(0.1f)), Silent);
}

TEST_F(Loopback, APatternIsPlayedInTuneAndInTime) {
    Content::Put("Tune", R"({"type": "AudioEvent", "clip": {"volume": 0.8, "voices": [
        {"notes": ["A4 - |", ". C#5+Bb3"], "step": 0.2, "release": 0.005}]}})");
    Audio::PlayOneShot("Tune");
    // With steps of 0.2 s, A4 sounds for two, as the dash prolongs it; the dot is a rest from 0.4
    // to 0.6 s, and the plus joins two notes into a chord. The bar line takes no time.
    EXPECT_GT(Level(Listen(0.2f), 440), Heard);
    // Two hundredths longer than the step, to let the release die away before the silence is
    // measured.
    EXPECT_GT(Level(Listen(0.22f), 440), Heard);
    EXPECT_LT(Peak(Listen(0.18f)), Silent);
    const Samples chord = Listen(0.2f);
    EXPECT_GT(Level(chord, 554.37), Heard);
    EXPECT_GT(Level(chord, 233.08), Heard);
}

TEST(Audio, WithoutAnOutputSoundsStillTakeTheirTime) {
    test::TestEngine test;
    auto& source =
        *test.Spawn(R"({"AudioSource": {"playOnEnable": true, "pitch": 2, "clip": )" + Tone(400, false) + "}}")
             .GetComponent<AudioSource>();
    // At double pitch the one-second clip lasts 0.5 s: still playing at 0.4 s, over by 0.6 s.
    test.RunFor(0.4f);
    EXPECT_TRUE(source.isPlaying());
    test.RunFor(0.2f);
    EXPECT_FALSE(source.isPlaying());

    Audio::PlayOneShot("");
    for (int again = 0; again < 3; ++again) Audio::PlayOneShot("Sounds/Nothing");
    // Three attempts at the same unknown sound give a single error.
    EXPECT_THAT(test.log.TakeErrors(), testing::ElementsAre(HasSubstr("Sounds/Nothing")));
}

// OpenAL picks its drivers once in a process, hence the child.
TEST(AudioDeathTest, WithoutADeviceItSaysSoOnceAndGoesOn) {
    // Runs the child by starting the test program afresh, so it does not inherit drivers that are
    // already chosen.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        // Has to be set before the output is added, which is when the drivers come into use.
        setenv("ALSOFT_DRIVERS", "wave", 1);  // which has no file to write to
        test::TestEngine test;
        test.engine.Add<AudioOutput>(AudioOutput::Device::Speakers);
        // Counts only once a warning has come, then goes on for ten frames in which a second one
        // would show.
        for (int after = 0; after < 10; after += !test.log.warnings.empty()) {
            Audio::PlayOneShot("Sounds/UI/Button");
            test.Step();
        }
        return test.log.warnings.size() == 1 && test.log.TakeErrors().empty();
    };
    // If no warning ever came the loop would not end, so the alarm kills the child after 60 s and
    // the exit code no longer matches. The child must also print nothing to stderr.
    EXPECT_EXIT((alarm(60), std::exit(play() ? 0 : 1)), testing::ExitedWithCode(0), "^$");
}

TEST(Recipe, ABadOneIsRefusedWithItsReason) {
    test::TestEngine test;
    for (auto [fields, reason] : {std::pair{R"("voices": [{"notes": "C4 H4"}])", "\"H4\" is not a note"},
                                  {R"("voices": [{"notes": "+C4"}])", "is not a note"},
                                  {R"("voices": [{"notes": ". -"}])", "no notes"},
                                  {R"("voices": [])", "needs a voice"},
                                  {R"("voices": [{"step": 0}])", "step"},
                                  {R"("voices": [{"decay": -1}])", "negative"},
                                  {R"("voices": [{}], "volume": 2)", "volume"},
                                  {R"("voices": [{}], "loop": 1e9)", "two minutes"}}) {
        // A path of its own for each case, so that no case meets a clip put by another.
        const std::string path = fmt::format("Bad{}", std::hash<std::string>()(fields));
        Content::Put(path, fmt::format(R"({{"type": "AudioClip", {}}})", fields));
        EXPECT_THAT([&] { Content::Load<AudioClip>(path); }, testing::ThrowsMessage<ContentError>(HasSubstr(reason)));
    }
}

TEST(ShippedSounds, NoneClicksAtItsEndsOrItsSeamAndNoTwoAreAlike) {
    test::TestEngine test;
    std::vector<std::vector<std::int16_t>> seen;
    for (const std::string& path : Content::List("Sounds")) {
        for (const AudioClip* clip : Content::Load<AudioEvent>(path).clips()) {
            const std::vector<std::int16_t> samples = clip->recipe().Render();
            int steepest = 0;
            // Needs clips of more than 200 samples, since the index would wrap below zero
            // otherwise.
            for (size_t i = samples.size() - 200; i < samples.size(); ++i) {
                steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
            }
            // The step from the last sample back to the first may be at most twice the steepest
            // one near the end, plus a small allowance for quiet sounds. A larger step would be
            // heard as a click.
            EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * steepest + 50) << path;
            EXPECT_EQ(std::ranges::count(seen, samples), 0) << path;
            seen.push_back(samples);
        }
    }
    EXPECT_GE(Content::Load<AudioEvent>("Sounds/Music").ClipFor(0)->length(), 30);
}

// The level of a loop as a phone's speaker gives it, which has next to nothing below 300 Hz: its RMS after two
// 300 Hz high-pass filters, over the second of two rounds so that the filters have settled.
float SmallSpeakerLevel(const std::vector<std::int16_t>& loop) {
    const double turn = 2 * std::numbers::pi * 300 / Recipe::SampleRate;
    // The usual second-order high-pass with a Q of 1 / sqrt(2), which falls off without a bump at
    // the corner; b and a are its coefficients before division by a[0].
    const double alpha = std::sin(turn) / std::numbers::sqrt2, cosine = std::cos(turn);
    const std::array b{(1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2};
    const std::array a{1 + alpha, -2 * cosine, 1 - alpha};
    std::array<std::array<double, 4>, 2> state{};  // x1, x2, y1, y2 of each filter
    double sum = 0;
    for (size_t i = 0; i < 2 * loop.size(); ++i) {
        double sample = loop[i % loop.size()] / 32768.0;
        // The filters run in series: what leaves the first is the input of the second. The
        // references write the shifted history back into state for the next sample.
        for (auto& [x1, x2, y1, y2] : state) {
            const double out = (b[0] * sample + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2) / a[0];
            x2 = std::exchange(x1, sample);
            y2 = std::exchange(y1, out);
            sample = out;
        }
        // The first round only settles the filters. Wrapping the index makes the second start just
        // as the loop does when it repeats.
        if (i >= loop.size()) sum += sample * sample;
    }
    // The mean square in decibels, so half the amplitude reads about 6 lower. A silent loop gives
    // minus infinity.
    return static_cast<float>(10 * std::log10(sum / static_cast<double>(loop.size())));
}

TEST(ShippedSounds, NoRungsHumIsLessThanHalfAsLoudAsAnotherOnASmallSpeaker) {
    test::TestEngine test;
    std::vector<float> levels;
    for (const AudioClip* clip : Content::Load<AudioEvent>("Sounds/Run/Vehicle").clips()) {
        levels.push_back(SmallSpeakerLevel(clip->recipe().Render()));
    }
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    // 6 dB is a factor of two in amplitude. A silent hum would make the difference infinite and
    // fail as well.
    EXPECT_LT(loudest - quietest, 6) << testing::PrintToString(levels);
}

}  // namespace
}  // namespace engine
