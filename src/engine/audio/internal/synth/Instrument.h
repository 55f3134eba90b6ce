#pragma once

#include <vector>

#include "engine/audio/internal/synth/Recipe.h"

namespace engine {

// Turns the notes of one voice into samples.
class Instrument {
public:
    explicit Instrument(const Voice& voice) : _voice(voice) {}

    // Starts and ends in silence, and depends on the note's frequency and length alone.
    std::vector<float> Play(const Note& note) const;

private:
    float Envelope(float time, float duration) const;

    const Voice& _voice;
};

}  // namespace engine
