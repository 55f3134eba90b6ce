#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/internal/synth/Recipe.h"

namespace engine {

// A sound, authored as the fields of a Recipe. It is synthesised only if there is an output to hear it on.
//
//   { "type": "AudioClip", "volume": 0.3, "voices": [{ "notes": "E5 G5 C6", "step": 0.06, "decay": 0.2 }] }
class AudioClip final : public Asset {
public:
    void Describe(Fields& f) override;
    void Verify() override { _recipe.Verify(); }

    float length() const { return _recipe.length(); }
    const Recipe& recipe() const { return _recipe; }

private:
    Recipe _recipe;
};

}  // namespace engine
