#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/internal/synth/Pattern.h"
#include "engine/core/Math.h"

namespace engine {

class Fields;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
constexpr std::string_view EnumNames(Wave) {
    return "Sine Triangle Square Saw Noise";
}

// One instrument and what it plays. Times are seconds and frequencies Hz; every member is authored under its name.
struct Voice {
    Pattern notes = Pattern::Parse("x");  // a text, or a list of lines
    float step = 0.1f;                    // the length of one word of the notes
    float delay = 0;
    float pitch = 440;  // of a hit
    float gain = 1;     // against the other voices

    Wave wave = Wave::Sine;
    Vec2 overtone{0, 0};  // [ratio, gain] of a sine that dies away early, as on a struck bar or bell
    float lowpass = 0;    // 0 for none
    float highpass = 0;

    float attack = 0.004f;
    float decay = 0;        // a struck note rings this much longer than it is held; 0 for one that is sustained
    float release = 0.03f;  // how a sustained note ends

    float slide = 0;     // semitones that the pitch moves over a note, quickly at first
    float sweep = 0;     // octaves that the lowpass moves over a note
    Vec2 tremolo{0, 0};  // [rate, depth from 0 to 1]

    void Describe(Fields& f);
    float Duration(const Note& note) const;
};

// How a sound is made: voices played together. Every member is authored under its name.
struct Recipe {
    static constexpr int SampleRate = 44100;

    std::vector<Voice> voices;
    float volume = 0.3f;  // the height of the loudest sample, up to 1
    // The length of a seamless loop: the voices repeat their notes to fill it, and what rings past its end is heard at
    // its start. 0 for a sound that ends.
    float loop = 0;
    Vec2 echo{0, 0};  // [delay, gain below 1]

    void Describe(Fields& f);
    // Throws a ContentError for values that make no sound or no sense.
    void Verify() const;
    float length() const;
    // Mono, and the same every time. It touches nothing else, so it may run on any thread.
    std::vector<std::int16_t> Render() const;
};

}  // namespace engine
