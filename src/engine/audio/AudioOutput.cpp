#include "engine/audio/AudioOutput.h"

#include <cmath>
#include <mutex>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/Mixer.h"
#include "engine/audio/internal/Playback.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// An effect heard later than this would no longer belong to its cause.
constexpr float LongestWait = 0.25f;
// Cutting a wave off clicks, so a stopped source is turned down and the mixer given this long to ramp it out.
constexpr float RampOutTime = 0.06f;
// Effects that start this close together are heard as one burst: the n-th of them to start plays at 1/sqrt(n) of its
// volume, so that a pile-up of them cannot take the mix past full scale while the first is heard whole.
constexpr float CrowdTime = 0.15f;

template <class T>
bool IsReady(const std::future<T>& work) {
    return work.valid() && work.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

Mixer::Settings SettingsOf(const Playback& playback, float share) {
    const bool stopped = playback.state == Playback::State::Stopped;
    return {.gain = stopped ? 0 : playback.volume * playback.fade * share,
            .pitch = playback.pitch,
            .loop = playback.loop && playback.state != Playback::State::Finished};
}

}  // namespace

void AudioOutput::ReadyTheProcess() {
    static std::once_flag ready;
    std::call_once(ready, &Mixer::QuietenDrivers);
}

AudioOutput::AudioOutput(Device device)
    : _launch(device == Device::Speakers ? std::launch::async : std::launch::deferred) {
    ReadyTheProcess();
    _opening = std::async(_launch, [device] {
        return device == Device::Speakers ? Mixer::OpenSpeakers() : Mixer::OpenLoopback(device == Device::Loopback);
    });
    TakeOverMixer();
    Engine::Current().On(Step::SoundOutput, [this] { Step(); });
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::setMuted(bool muted) {
    _muted = muted;
    if (_mixer) _mixer->setMuted(muted);
}

std::vector<float> AudioOutput::Listen(float seconds) {
    return _mixer ? _mixer->Render(static_cast<int>(std::lround(seconds * Recipe::SampleRate))) : std::vector<float>();
}

void AudioOutput::Prepare(const AudioClip& clip) {
    if ((!_mixer && !_opening.valid()) || _clips.contains(&clip)) return;
    _clips[&clip].samples = std::async(_launch, [recipe = clip.recipe()] { return recipe.Render(); });
}

void AudioOutput::Add(std::shared_ptr<Playback> playback) {
    Prepare(*playback->clip);
    _channels.push_back({.playback = std::move(playback)});
}

void AudioOutput::Step() {
    TakeOverMixer();
    _clock += Time::unscaledDeltaTime();
    _startedNow.clear();
    std::erase_if(_effectStarts, [this](float start) { return _clock - start > CrowdTime; });
    std::erase_if(_channels,
                  [this](Channel& channel) { return !(channel.source ? Follow(channel) : TryToStart(channel)); });
}

void AudioOutput::TakeOverMixer() {
    if (!IsReady(_opening)) return;
    _mixer = _opening.get();
    if (_mixer) {
        _mixer->setMuted(_muted);
    } else {
        Log::Warning("[Audio] No sound device: the game runs silently.");
    }
}

bool AudioOutput::TryToStart(Channel& channel) {
    const Playback& playback = *channel.playback;
    if (playback.state == Playback::State::Stopped || (!_mixer && !_opening.valid())) return false;
    if (playback.delay > 0) return true;

    Clip& clip = _clips.at(playback.clip);
    if (_mixer && IsReady(clip.samples)) clip.buffer = _mixer->Upload(clip.samples.get());
    if (!clip.buffer) {
        channel.waited += Time::unscaledDeltaTime();
        return playback.loop || channel.waited < LongestWait;
    }
    // The same sound started twice at once would only be heard as one twice as loud, and could take the mix past full
    // scale: it is played once.
    const auto isTwin = [&](const Playback* other) {
        return other->clip == playback.clip && other->pitch == playback.pitch && other->volume == playback.volume;
    };
    if (!playback.loop && std::ranges::any_of(_startedNow, isTwin)) return false;

    if (!playback.loop) channel.share = 1 / std::sqrt(static_cast<float>(_effectStarts.size() + 1));
    channel.source = _mixer->Play(clip.buffer, SettingsOf(playback, channel.share));
    if (channel.source && !playback.loop) {
        _startedNow.push_back(&playback);
        _effectStarts.push_back(_clock);
    }
    return channel.source != 0;
}

// A playback that has finished on the engine's clock is left to play out on the device's.
bool AudioOutput::Follow(Channel& channel) {
    const bool over = channel.silentFor >= RampOutTime || !_mixer->IsPlaying(channel.source);
    if (over) {
        _mixer->Free(channel.source);
        return false;
    }
    _mixer->Set(channel.source, SettingsOf(*channel.playback, channel.share));
    if (channel.playback->state == Playback::State::Stopped) channel.silentFor += Time::unscaledDeltaTime();
    return true;
}

}  // namespace engine
