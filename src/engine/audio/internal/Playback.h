#pragma once

#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioEvent;

// One sounding of a clip. It runs on the engine's unscaled clock, so the game behaves alike with and without an output.
struct Playback {
    enum class State { Playing, Finished, Stopped };

    const AudioClip* clip = nullptr;
    const AudioEvent* event = nullptr;  // null for a source's
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float delay = 0;

    State state = State::Playing;
    float position = 0;
    float fade = 1;
    float fadeSpeed = 0;

    bool playing() const { return state == State::Playing; }
    bool fadingOut() const { return fadeSpeed < 0; }
    void FadeIn(float seconds);
    void Stop(float fadeSeconds = 0);
    void Advance(float seconds);
};

// Everything that is playing, oldest first. A service; the game reaches it through Audio and AudioSource.
class Playbacks {
public:
    Playbacks();

    std::shared_ptr<Playback> Start(const Playback& settings);
    const std::vector<std::shared_ptr<Playback>>& all() const { return _all; }

private:
    void MakeRoomFor(const AudioEvent& event);
    void Step();

    std::vector<std::shared_ptr<Playback>> _all;
};

}  // namespace engine
