/*
 * Play only adds to a count; Update takes one from it per call, when minPlayDistance has passed.
 */
#include "sound/StepPitchingSfx.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace rollcall {

void StepPitchingSfx::Play(int amount) {
    if (_playAmount < maxAmount) _playAmount = std::clamp(_playAmount + amount, 0, maxAmount);
}

void StepPitchingSfx::Update() {
    const float now = engine::Time::time();
    if (_playAmount > 0 && now - _lastTimePlayed > minPlayDistance) {
        --_playAmount;
        _lastTimePlayed = now;
        engine::AudioInstance sound = engine::Audio::CreateInstance(audioEvent);
        // The index counts plays in the series: by default the first has pitch 1, the third 1.02,
        // up to pitchMax.
        sound.setPitch(std::clamp(1 + pitchStep * static_cast<float>(_pitchIndex++), 1.f, pitchMax));
        sound.Start();
    }
    if (resetTime > 0 && now - _lastTimePlayed > resetTime) _pitchIndex = 0;
}

}  // namespace rollcall
