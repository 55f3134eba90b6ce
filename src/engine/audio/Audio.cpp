/*
 * Plays audio events by path. CreateInstance loads the event and has its clips prepared if there
 * is an output; the AudioInstance then starts a Playback through PlayClip and steers it. The
 * instance keeps pitch and parameter itself, so they hold for later playbacks too.
 */
#include "engine/audio/Audio.h"

#include <set>

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/internal/Playback.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

// A sound that cannot be loaded is told of once, and stays silent; it is not read again each time it would play.
struct BrokenAudioEvents {
    std::set<std::string, std::less<>> paths;
};

}  // namespace

void AudioInstance::Start() {
    if (!_event) return;
    Stop(StopMode::Immediate);
    // Set after Stop, which clears it.
    _started = true;
    PlayClip();
}

void AudioInstance::Stop(StopMode mode) {
    _started = false;
    // A playback exists only if PlayClip made one from _event, so _event is not null here.
    if (_playback) _playback->Stop(mode == StopMode::FadeOut ? _event->fadeOut() : 0);
}

void AudioInstance::setPitch(float pitch) {
    _pitch = pitch;
    if (_playback) _playback->pitch = pitch;
}

void AudioInstance::SetParameter(AudioParameterId, float value) {
    // Compares clips, not values: with a single variant for 1, going from 0 to 0.4 still rounds to
    // 0 and leaves the sound alone.
    const bool clipChanges = _event && _event->ClipFor(value) != _event->ClipFor(_parameter);
    _parameter = value;
    if (!clipChanges || !_started || (_playback && !_playback->playing())) return;

    // The old playback fades out while the new one fades in over the same time.
    if (_playback) _playback->Stop(_event->fadeOut());
    PlayClip();
    if (_playback) _playback->FadeIn(_event->fadeOut());
}

bool AudioInstance::isPlaying() const {
    // Started on a value that has no clip, it counts as playing until stopped.
    return _playback ? _playback->playing() : _started;
}

void AudioInstance::PlayClip() {
    _playback = nullptr;
    if (const AudioClip* clip = _event->ClipFor(_parameter)) {
        _playback = Service<Playbacks>().Start(
            {.clip = clip, .event = _event, .pitch = _pitch, .loop = clip->recipe().loop > 0});
    }
}

AudioInstance Audio::CreateInstance(std::string_view path) {
    const AudioEvent* event = nullptr;
    std::set<std::string, std::less<>>& broken = Service<BrokenAudioEvents>().paths;
    if (!path.empty() && !broken.contains(path) && !Guarded([&] { event = &Content::Load<AudioEvent>(path); }))
        broken.emplace(path);
    if (auto* output = FindService<AudioOutput>(); output && event) {
        for (const AudioClip* clip : event->clips()) output->Prepare(*clip);
    }
    return AudioInstance(event);
}

void Audio::PlayOneShot(std::string_view path) {
    CreateInstance(path).Start();
}

}  // namespace engine
