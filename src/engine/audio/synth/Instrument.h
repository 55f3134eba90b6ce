#pragma once

#include <map>
#include <vector>

#include "engine/audio/synth/Recipe.h"

namespace engine {

// Turns the notes of one voice into samples. A tune repeats few notes often, so each is made once.
class Instrument {
public:
    explicit Instrument(const Voice& voice) : _voice(voice) {}

    // Starts and ends in silence. The samples last as long as the instrument.
    const std::vector<float>& Play(const Note& note);

private:
    std::vector<float> Synthesise(const Note& note) const;
    float Envelope(float time, float duration) const;

    const Voice& _voice;
    std::map<std::pair<float, int>, std::vector<float>> _made;
};

}  // namespace engine
