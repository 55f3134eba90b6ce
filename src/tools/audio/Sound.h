#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"

namespace rollcall {

// A clip with the ranges of volume and pitch it is played at. It needs a source, injected or set, and is silent
// once that source is gone.
class Sound : public engine::Asset {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void Construct() override;

    // Over whatever an injected source is playing; a source of its own is restarted.
    void Play();
    void Play(int amount, float delayBetween);
    // The bare clip: neither the ranges nor globalOff nor delayBetweenPlays count.
    void PlayDelayed(float delay);

    void SetVolume(float value) { SetVolume(value, value); }
    void SetVolume(float min, float max);
    void SetPitch(float value) { SetPitch(value, value); }
    void SetPitch(float min, float max);
    // A fresh draw each time.
    float volume() const;
    float pitch() const;

    engine::AudioSource* source() const { return _source.get(); }
    void setSource(engine::AudioSource* source);

    engine::AudioClip* clip = nullptr;
    bool globalOff = false;
    float volumeMin = 1;
    float volumeMax = 1;
    float pitchMin = 1;
    float pitchMax = 1;
    float delayBetweenPlays = 0;

private:
    float _lastTimePlayed = 0;
    engine::AudioSource* _injectedSource = nullptr;
    engine::Ref<engine::AudioSource> _source;
    bool _ownSource = false;
};

}  // namespace rollcall
