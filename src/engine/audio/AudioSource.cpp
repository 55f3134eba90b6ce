/*
 * Plays clips through the Playbacks service and keeps hold of what sounds. Start adds every
 * playback to _sounding, which volume, pitch and Stop work on; Play also remembers its own in
 * _own, which loop, setClip and isPlaying look at.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/Playback.h"

namespace engine {

void AudioSource::Describe(Fields& f) {
    f("clip", _clip)("volume", _volume)("pitch", _pitch)("loop", _loop)("playOnEnable", _playOnEnable);
}

void AudioSource::setClip(AudioClip* clip) {
    // Setting the same clip again lets it play on.
    if (_own && clip != _clip) _own->Stop();
    _clip = clip;
}

void AudioSource::setVolume(float volume) {
    _volume = volume;
    for (const auto& playback : _sounding) playback->volume = volume;
}

void AudioSource::setPitch(float pitch) {
    _pitch = pitch;
    for (const auto& playback : _sounding) playback->pitch = pitch;
}

void AudioSource::setLoop(bool loop) {
    _loop = loop;
    if (_own) _own->loop = loop;
}

void AudioSource::Play(float delay) {
    if (_own) _own->Stop();
    // Becomes null if Start refuses, so isPlaying is then false.
    _own = Start(_clip, _loop, delay);
}

void AudioSource::PlayOneShot(const AudioClip* clip) {
    Start(clip, false, 0);
}

void AudioSource::Stop() {
    for (const auto& playback : _sounding) playback->Stop();
    _sounding.clear();
}

bool AudioSource::isPlaying() const {
    return _own && _own->playing();
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

std::shared_ptr<Playback> AudioSource::Start(const AudioClip* clip, bool loop, float delay) {
    if (!clip || !isActiveAndEnabled()) return nullptr;
    // Finished playbacks are dropped here, which keeps the list from growing with every one-shot.
    std::erase_if(_sounding, [](const auto& playback) { return !playback->playing(); });
    return _sounding.emplace_back(
        Service<Playbacks>().Start({.clip = clip, .volume = _volume, .pitch = _pitch, .loop = loop, .delay = delay}));
}

}  // namespace engine
