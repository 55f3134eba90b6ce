/*
 * Turns an authored recipe into 16-bit samples. Describe reads the fields, parsing the notes on
 * the way, and Verify checks ranges that Render needs, such as a step above 0 to divide by and a
 * pattern with notes, whose length moves its loop on. Render gathers the starts of each different
 * note, has an Instrument make it once, adds it to a Mix as long as the sound and scales the
 * result.
 */
#include "engine/audio/internal/synth/Recipe.h"

#include <map>

#include "engine/assets/Fields.h"
#include "engine/audio/internal/synth/Instrument.h"
#include "engine/core/Error.h"

namespace engine {

template <>
struct FieldCodec<Pattern> {
    static void Read(Pattern& pattern, const FieldSource& source) {
        std::vector<std::string> lines(1);
        if (source.json().isArray()) {
            FieldCodec<std::vector<std::string>>::Read(lines, source);
        } else {
            FieldCodec<std::string>::Read(lines.front(), source);
        }
        std::string text;
        // The space keeps the last word of one line from running into the first of the next.
        for (const std::string& line : lines) text += line + ' ';
        try {
            pattern = Pattern::Parse(text);
        } catch (const std::invalid_argument& error) {
            source.Fail(error.what());
        }
    }
};

namespace {

constexpr int Echoes = 3;
constexpr float LongestSound = 120;
constexpr float ShortestStep = 0.005f;

size_t Samples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * Recipe::SampleRate));
}

void Require(bool condition, const char* why) {
    if (!condition) throw ContentError(why);
}

// The voices mixed, in pieces, so that each piece can be let go as soon as it has become samples: a long loop would
// otherwise hold its whole mix beside the samples made from it.
class Mix {
public:
    explicit Mix(size_t size) : _size(size) {
        // The last piece holds what is left: 70000 samples make two pieces of 32768 and one of
        // 4464.
        for (size_t at = 0; at < size; at += PieceSize) _pieces.emplace_back(std::min(PieceSize, size - at));
    }

    // Adds a note and its echoes, wrapping round the end.
    void Add(size_t start, const std::vector<float>& note, float gain, Vec2 echo) {
        // The first pass is the note itself. With an echo gain of 0.5 the passes weigh 1, 0.5,
        // 0.25 and 0.125; with 0 the loop ends after the first.
        for (int repeat = 0; repeat <= Echoes && gain > 0; ++repeat, gain *= echo.y) {
            size_t at = (start + repeat * Samples(echo.x)) % _size;
            for (const float sample : note) {
                // The high bits pick the piece and the low ones the place in it: sample 40000 is
                // number 7232 of piece 1.
                _pieces[at >> PieceBits][at & (PieceSize - 1)] += sample * gain;
                // A note longer than the whole mix goes round more than once and adds to itself.
                if (++at == _size) at = 0;
            }
        }
    }

    // Scaled so that the loudest sample reaches the volume. Empties the mix.
    std::vector<std::int16_t> TakeSamples(float volume) {
        // Starts just above 0 so that a silent mix is not divided by 0.
        float peak = std::numeric_limits<float>::epsilon();
        for (const std::vector<float>& piece : _pieces) {
            for (const float sample : piece) peak = std::max(peak, std::abs(sample));
        }
        // A volume of 0.3 puts the loudest sample near 9830.
        const float scale = volume * std::numeric_limits<std::int16_t>::max() / peak;
        std::vector<std::int16_t> samples;
        samples.reserve(_size);
        for (std::vector<float>& piece : _pieces) {
            for (const float sample : piece) samples.push_back(static_cast<std::int16_t>(sample * scale));
            // Swapping with an empty vector gives the memory back, which clear() need not do.
            std::vector<float>().swap(piece);
        }
        return samples;
    }

private:
    static constexpr int PieceBits = 15;
    static constexpr size_t PieceSize = size_t{1} << PieceBits;

    size_t _size;
    std::vector<std::vector<float>> _pieces;
};

}  // namespace

void Voice::Describe(Fields& f) {
    f("notes", notes)("step", step)("delay", delay)("pitch", pitch)("gain", gain);
    f("wave", wave)("overtone", overtone)("lowpass", lowpass)("highpass", highpass);
    f("attack", attack)("decay", decay)("release", release);
    f("slide", slide)("sweep", sweep)("tremolo", tremolo);
}

float Voice::Duration(const Note& note) const {
    const float held = step * static_cast<float>(note.steps);
    // With a step of 0.1, a note of 3 steps, an attack of 0.004 and a decay of 0.5 lasts 0.704;
    // sustained with a release of 0.03 it lasts 0.33, so its release overlaps the next note.
    return decay > 0 ? attack + held - step + decay : held + release;
}

void Recipe::Describe(Fields& f) {
    f.required("voices", voices)("volume", volume)("loop", loop)("echo", echo);
}

void Recipe::Verify() const {
    Require(!voices.empty(), "a sound needs a voice");
    Require(volume > 0 && volume <= 1, "volume must be above 0 and at most 1");
    Require(loop == 0 || loop >= ShortestStep, "loop is too short");
    Require(echo.x >= 0 && echo.y >= 0 && echo.y < 1, "an echo comes later and softer");
    for (const Voice& voice : voices) {
        Require(!voice.notes.notes.empty(), "a voice has no notes");
        Require(voice.step >= ShortestStep, "step is too short");
        Require(voice.pitch > 0 && voice.gain > 0, "pitch and gain must be above 0");
        Require(std::min({voice.delay, voice.attack, voice.decay, voice.release, voice.lowpass, voice.highpass}) >= 0,
                "times and filters cannot be negative");
        Require(voice.Duration(voice.notes.notes.front()) <= LongestSound, "a note may last two minutes at most");
    }
    Require(length() <= LongestSound, "a sound may last two minutes at most");
}

float Recipe::length() const {
    if (loop > 0) return loop;
    // Keeps the length above 0, since the mix takes remainders by its size.
    float end = ShortestStep;
    for (const Voice& voice : voices) {
        for (const Note& note : voice.notes.notes) {
            end = std::max(end, voice.delay + voice.step * static_cast<float>(note.step) + voice.Duration(note));
        }
    }
    return end + (echo.y > 0 ? Echoes * echo.x : 0);
}

std::vector<std::int16_t> Recipe::Render() const {
    Mix mix(Samples(length()));
    for (const Voice& voice : voices) {
        // A tune repeats few notes often: each is made once, mixed in wherever it is played, and let go.
        struct Play {
            Note note;
            std::vector<std::pair<size_t, float>> starts;  // and gains
        };
        std::map<std::pair<float, int>, Play> plays;
        // A loop of 1.6 with a step of 0.1 has 16 steps: a pattern of 6 starts at 0, 6 and 12, and
        // its last pass is cut after 4.
        const int steps = loop > 0 ? std::max(1, static_cast<int>(std::lround(loop / voice.step))) : voice.notes.steps;
        for (int first = 0; first < steps; first += voice.notes.steps) {
            for (const Note& note : voice.notes.notes) {
                // Relies on the notes being in order of their steps, as Parse leaves them.
                if (first + note.step >= steps) break;
                const size_t start = Samples(voice.delay + static_cast<double>(voice.step) * (first + note.step));
                // The accent is not in the key, as it only changes the gain: hard and soft hits
                // share their samples.
                Play& play = plays.try_emplace({note.frequency, note.steps}, Play{.note = note}).first->second;
                play.starts.emplace_back(start, voice.gain * note.accent);
            }
        }
        const Instrument instrument(voice);
        for (const auto& [sound, play] : plays) {
            const std::vector<float> samples = instrument.Play(play.note);
            for (const auto& [start, gain] : play.starts) mix.Add(start, samples, gain, echo);
        }
    }
    return mix.TakeSamples(volume);
}

}  // namespace engine
