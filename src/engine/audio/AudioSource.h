#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
struct Playback;

// Plays one clip at a time, and one-shots over it. All of them stop when it is disabled or destroyed.
// Authored: "clip", "volume", "pitch", "loop", "playOnEnable".
class AudioSource final : public Component {
public:
    void Describe(Fields& f) override;

    AudioClip* clip() const { return _clip; }
    // Another clip stops the one that is playing.
    void setClip(AudioClip* clip);
    float volume() const { return _volume; }
    void setVolume(float volume);
    float pitch() const { return _pitch; }
    void setPitch(float pitch);
    bool loop() const { return _loop; }
    void setLoop(bool loop);

    // From the beginning, after a delay in real time. Without a clip, or while disabled, nothing plays.
    void Play(float delay = 0);
    void PlayOneShot(const AudioClip* clip);
    // The one-shots too.
    void Stop();
    // Its own clip is playing, or waiting out its delay.
    bool isPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    std::shared_ptr<Playback> Start(const AudioClip* clip, bool loop, float delay);

    AudioClip* _clip = nullptr;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnEnable = false;

    std::shared_ptr<Playback> _own;
    std::vector<std::shared_ptr<Playback>> _sounding;  // its own and the one-shots
};

}  // namespace engine
