/*
 * Synthesises one note at a time. For each sample Play finds the sliding frequency, takes the next
 * value of the wave, adds the overtone, applies lowpass, highpass and tremolo, and multiplies by
 * the envelope. Oscillators and filters carry state between samples and are made anew for each
 * note, so no note depends on an earlier one.
 */
#include "engine/audio/internal/synth/Instrument.h"

#include <numbers>
#include <random>

namespace engine {
namespace {

constexpr float Rate = Recipe::SampleRate;
constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float HighestFrequency = 0.45f * Rate;
constexpr float Damping = 4;  // over a struck note, in powers of e
constexpr float OvertoneDamping = 8;
constexpr float SlideDamping = 3;

// One wave of changing frequency, with its edges rounded so that they do not alias.
class Oscillator {
public:
    explicit Oscillator(Wave wave) : _wave(wave) {}

    float Next(float frequency) {
        // At most 0.45 of a turn per sample, so one subtraction wraps the phase and the two
        // rounded edges in Saw never overlap.
        const float advance = std::min(frequency, HighestFrequency) / Rate;
        const auto phase = static_cast<float>(_phase);
        _phase += advance;
        if (_phase >= 1) _phase -= 1;
        switch (_wave) {
            case Wave::Sine: return std::sin(Turn * phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            // Two saws half a turn apart: the ramps cancel and leave steps between -1 and 1.
            case Wave::Square: return Saw(phase, advance) - Saw(std::fmod(phase + 0.5f, 1.f), advance);
            case Wave::Saw: return Saw(phase, advance);
            case Wave::Noise: return 2 * static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
        }
        return 0;
    }

private:
    static float Saw(float phase, float advance) {
        // Bends the jump through 0: at phase 0 the ramp gives -1 and `after` adds 1; just before
        // the wrap `before` takes 1 away.
        const float after = std::max(0.f, 1 - phase / advance);
        const float before = std::max(0.f, 1 - (1 - phase) / advance);
        return 2 * phase - 1 + after * after - before * before;
    }

    Wave _wave;
    double _phase = 0;
    std::minstd_rand _noise;
};

// Two gentle poles: enough to take the edge off, and it cannot ring.
class Lowpass {
public:
    float Next(float sample, float cutoff) {
        const float share = 1 - std::exp(-Turn * cutoff / Rate);
        _first += (sample - _first) * share;
        _second += (_first - _second) * share;
        return _second;
    }

private:
    float _first = 0;
    float _second = 0;
};

}  // namespace

std::vector<float> Instrument::Play(const Note& note) const {
    const float duration = _voice.Duration(note);
    const float pitch = note.frequency > 0 ? note.frequency : _voice.pitch;
    Oscillator body(_voice.wave);
    Oscillator overtone(Wave::Sine);
    Lowpass lowpass;
    Lowpass belowHighpass;

    std::vector<float> samples(static_cast<size_t>(duration * Rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / Rate;
        const float progress = time / duration;
        float frequency = pitch;
        if (_voice.slide != 0) {
            // The ratio runs from 0 to 1, but is about 0.82 halfway: a slide of 12 has then moved
            // 9.8 semitones.
            frequency *=
                std::exp2(_voice.slide / 12 * std::expm1(-SlideDamping * progress) / std::expm1(-SlideDamping));
        }

        float sample = body.Next(frequency);
        if (_voice.overtone.y > 0) {
            sample += overtone.Next(frequency * _voice.overtone.x) * _voice.overtone.y *
                      std::exp(-OvertoneDamping * progress);
        }
        if (_voice.lowpass > 0) sample = lowpass.Next(sample, _voice.lowpass * std::exp2(_voice.sweep * progress));
        if (_voice.highpass > 0) sample -= belowHighpass.Next(sample, _voice.highpass);
        if (_voice.tremolo.y > 0) sample *= 1 - _voice.tremolo.y * (1 - std::cos(Turn * _voice.tremolo.x * time)) / 2;
        samples[i] = sample * Envelope(time, duration);
    }
    return samples;
}

// Attack and release are straight lines: when they are equal, a held note hands over to the next without a dip.
float Instrument::Envelope(float time, float duration) const {
    // With no attack the comparison fails at once, so nothing is divided by 0. The release below
    // works alike.
    const float rise = time < _voice.attack ? time / _voice.attack : 1;
    const float left = duration - time;
    if (_voice.decay <= 0) return left < _voice.release ? rise * left / _voice.release : rise;

    // Stays 0 during the attack. The squared term brings the note to silence, where the
    // exponential alone would end at e^-4, about 0.018.
    const float progress = std::max(0.f, 1 - left / (duration - _voice.attack));
    return rise * std::exp(-Damping * progress) * (1 - progress * progress);
}

}  // namespace engine
