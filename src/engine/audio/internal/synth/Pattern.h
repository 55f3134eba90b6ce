#pragma once

#include <string_view>
#include <vector>

namespace engine {

// One note of a pattern. A chord is several notes on the same step.
struct Note {
    int step = 0;
    int steps = 1;        // how long it is held
    float frequency = 0;  // Hz; 0 for a hit, which sounds at its voice's own pitch
    float accent = 1;
};

// A line of music written as words, one word a step:
//
//   C4  F#3  Bb5    a note          C4+E4+G4   a chord
//   x               a hit           o          a soft hit
//   -               hold the last   .          rest
//
// Bar lines (|) are for the reader and take no time.
struct Pattern {
    std::vector<Note> notes;
    int steps = 0;

    // Throws std::invalid_argument, naming the word it cannot read.
    static Pattern Parse(std::string_view text);
};

}  // namespace engine
