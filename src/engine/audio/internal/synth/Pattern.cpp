/*
 * Reads words into notes from left to right. The pattern's step count is also the step at which
 * the next note starts, and each word but a bar line moves it on by one. Words that are no sign
 * are split at + into note names.
 */
#include "engine/audio/internal/synth/Pattern.h"

#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr float SoftAccent = 0.45f;
constexpr float PitchOfA4 = 440;
constexpr std::array SemitonesFromA = {0, 2, -9, -7, -5, -4, -2};  // A to G, within one octave number

float Frequency(const std::string& name) {
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    const bool wellFormed = (name.size() == 2 || sharp || flat) && name.front() >= 'A' && name.front() <= 'G' &&
                            std::isdigit(static_cast<unsigned char>(name.back()));
    if (!wellFormed) throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));

    const int octave = name.back() - '0';
    // F#3 is -4 from the table, +1 for the sharp and -12 for the octave: 15 semitones below A4, or
    // 185 Hz.
    const int semitones = SemitonesFromA[name.front() - 'A'] + sharp - flat + 12 * (octave - 4);
    return PitchOfA4 * std::exp2(static_cast<float>(semitones) / 12);
}

void HoldLastNotes(Pattern& pattern) {
    for (auto note = pattern.notes.rbegin(); note != pattern.notes.rend(); ++note) {
        // All notes of the last chord end at the current step, so each grows by one; the first
        // that ended earlier stops the walk. After a rest no note reaches this step, and the word
        // is one more rest.
        if (note->step + note->steps != pattern.steps) return;
        ++note->steps;
    }
}

void AddChord(Pattern& pattern, const std::string& word) {
    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');) {
        pattern.notes.push_back({.step = pattern.steps, .frequency = Frequency(name)});
    }
}

}  // namespace

Pattern Pattern::Parse(std::string_view text) {
    Pattern pattern;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            HoldLastNotes(pattern);
        } else if (word == "x" || word == "o") {
            pattern.notes.push_back({.step = pattern.steps, .accent = word == "x" ? 1 : SoftAccent});
        } else if (word != ".") {
            AddChord(pattern, word);
        }
        ++pattern.steps;
    }
    return pattern;
}

}  // namespace engine
