#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class Mixer;
struct Playback;

// Makes what is playing heard. An optional service: `engine.Add<AudioOutput>(device)`, before the first sound.
class AudioOutput {
public:
    enum class Device {
        Speakers,  // opened, like the clips are made, in the background; if there are none it says so once
        Loopback,  // nothing is late and nothing is heard but by Listen
        // As the loopback, without the limiter that keeps the mix from clipping: Listen then tells whether it would
        // have had to act.
        UnlimitedLoopback,
    };

    explicit AudioOutput(Device device);
    ~AudioOutput();

    // The sound library takes some of its settings from the environment, and a program sets them once, before it starts
    // any thread that may read the environment (such as one that opens a window), since one that changes it while
    // another reads it may bring the reader down. Made an output without it, they are set then.
    static void ReadyTheProcess();

    // Silences the whole mix at once, for when the app stands still and is not stepped.
    void setMuted(bool muted);
    bool muted() const { return _muted; }

    // The loopback device's next stretch of the mix: one channel at Recipe::SampleRate, full scale being 1.
    std::vector<float> Listen(float seconds);

    // For the rest of the audio folder.
    void Prepare(const AudioClip& clip);
    void Add(std::shared_ptr<Playback> playback);

private:
    struct Clip {
        std::future<std::vector<std::int16_t>> samples;
        unsigned buffer = 0;
    };
    struct Channel {
        std::shared_ptr<Playback> playback;
        unsigned source = 0;
        float waited = 0;     // for the device or the clip
        float silentFor = 0;  // since it was stopped
        float share = 1;      // of its volume, when it starts among others
    };

    void Step();
    void TakeOverMixer();
    // These two return false when the channel is done with.
    bool TryToStart(Channel& channel);
    bool Follow(Channel& channel);

    std::launch _launch;
    std::future<std::unique_ptr<Mixer>> _opening;
    std::unique_ptr<Mixer> _mixer;
    std::map<const AudioClip*, Clip> _clips;
    std::vector<Channel> _channels;
    float _clock = 0;                          // unscaled seconds
    std::vector<const Playback*> _startedNow;  // the one-shots given a source in this step
    std::vector<float> _effectStarts;          // when the latest one-shots were given a source
    bool _muted = false;
};

}  // namespace engine
