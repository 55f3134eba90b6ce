#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioEvent.h"

namespace engine {

struct Playback;

enum class StopMode { Immediate, FadeOut };

// Controls one sounding of an event. Releasing or dropping it leaves the sound to play on: a loop then never ends.
// An empty one does nothing. It must not outlive the engine.
class AudioInstance {
public:
    AudioInstance() = default;
    explicit AudioInstance(const AudioEvent* event) : _event(event) {}

    // From the beginning, also when it is playing.
    void Start();
    void Stop(StopMode mode);
    void Release() { *this = {}; }

    // Both may be called before it starts.
    void setPitch(float pitch);
    void SetParameter(AudioParameterId id, float value);

    // Null when empty.
    const AudioEvent* event() const { return _event; }
    bool isPlaying() const;

private:
    void PlayClip();

    const AudioEvent* _event = nullptr;
    std::shared_ptr<Playback> _playback;
    float _pitch = 1;
    float _parameter = 0;
    bool _started = false;
};

// Events by their path below the content folder. A path that names none logs an error and stays silent; an empty path
// is just silent.
namespace Audio {

// Has the event's clips made in the background, so that they are there when it starts.
AudioInstance CreateInstance(std::string_view path);
void PlayOneShot(std::string_view path);

}  // namespace Audio
}  // namespace engine
