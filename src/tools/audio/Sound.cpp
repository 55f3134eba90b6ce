/*
 * Plays a clip through an audio source, with volume and pitch drawn anew for each play. The source
 * is either the injected one, taken over in Construct, or one given by setSource, and that choice
 * decides how Play sounds it. The series overload only schedules calls to the plain Play, so every
 * limit there holds for each of them.
 */
#include "tools/audio/Sound.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/inject/Injector.h"
#include "engine/tween/Tweens.h"

namespace rollcall {

void Sound::Describe(engine::Fields& f) {
    f("clip", clip)("globalOff", globalOff)("delayBetweenPlays", delayBetweenPlays);
    f("volumeMin", volumeMin)("volumeMax", volumeMax)("pitchMin", pitchMin)("pitchMax", pitchMax);
}

void Sound::Inject(engine::Injector& in) {
    in(_injectedSource);
}

// An asset outlives every scene, so it keeps the source by a weak handle.
void Sound::Construct() {
    // A source given before this runs is kept.
    if (!_ownSource) _source = _injectedSource;
}

void Sound::Play() {
    const float now = engine::Time::time();
    if (delayBetweenPlays > 0 && now - _lastTimePlayed < delayBetweenPlays) return;
    // Stamped before the source is checked, so a call without a source also starts the wait.
    _lastTimePlayed = now;
    if (!_source) return;

    _source->setClip(clip);
    _source->setVolume(volume());
    _source->setPitch(pitch());
    if (globalOff) {
        engine::Log::Info("Warning! You are trying to play sound with globalOff.");
    } else if (_ownSource) {
        _source->Play();
    } else {
        _source->PlayOneShot(clip);
    }
}

void Sound::Play(int amount, float delayBetween) {
    if (globalOff) return;
    // An amount below 1 still plays once. Play(3, 0.1) schedules plays at 0, 0.1 and 0.2 seconds;
    // with delayBetweenPlays at 0.15 the middle one is dropped. The handle is tested because the
    // asset may be gone by then.
    for (int i = 0; i < std::max(amount, 1); ++i) {
        engine::Tweens::DelayedCall(static_cast<float>(i) * delayBetween, [self = engine::Ref<Sound>(this)] {
            if (self) self->Play();
        });
    }
}

void Sound::PlayDelayed(float delay) {
    if (!_source) return;
    _source->setClip(clip);
    _source->Play(delay);
}

void Sound::SetVolume(float min, float max) {
    volumeMin = min;
    volumeMax = max;
}

void Sound::SetPitch(float min, float max) {
    pitchMin = min;
    pitchMax = max;
}

float Sound::volume() const {
    return engine::Random::Range(volumeMin, volumeMax);
}

float Sound::pitch() const {
    return engine::Random::Range(pitchMin, pitchMax);
}

void Sound::setSource(engine::AudioSource* source) {
    _source = source;
    _ownSource = true;
}

}  // namespace rollcall
