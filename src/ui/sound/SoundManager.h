#pragma once

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/streams/Routine.h"

namespace rollcall {

// The regional edition's own player of named clips, which revs an engine for as long as a finger is down.
// It lasts across scenes, and has nothing to do with the game's scene and interface sound.
class SoundManager : public engine::Component {
public:
    // The one that woke last; null before any has.
    static SoundManager* Instance();

    void Describe(engine::Fields& f) override;
    void Verify() override;
    std::function<void()> FindAction(std::string_view action) override;

    // False when an effect that must not be interrupted is playing.
    bool PlayAudioSound(std::string_view name, bool isLoop);
    // Always true.
    bool PlayTriggerSound(std::string_view name, bool isLoop);
    // False while the last trigger sound is still playing.
    bool PlayTriggerSound(std::string_view name);
    // True when that clip is playing already, and goes on undisturbed.
    bool PlayBgmSound(std::string_view name, bool isLoop);
    // Always true.
    bool StopSourceSound();
    // Always false.
    bool SetSouceVolume(bool isVolume);
    void PlaySpeedDown();
    engine::AudioClip* GetClip(std::string_view name) const;

    engine::AudioClip* currentAudioClip = nullptr;
    engine::AudioClip* currentBgmClip = nullptr;
    engine::AudioClip* currentTriggerClip = nullptr;
    bool isPlayingSpeed = false;
    bool isPlayingProps = false;
    bool isCanPlay = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    engine::Routine SpeedUp();
    engine::AudioClip* PlayOn(engine::AudioSource& source, std::string_view name, bool isLoop) const;

    engine::AudioSource* _bgmSource = nullptr;
    engine::AudioSource* _sourceSource = nullptr;
    engine::AudioSource* _triggerSource = nullptr;
    std::vector<engine::AudioClip*> _audioClipList;

    std::map<std::string, engine::AudioClip*, std::less<>> _audioClips;
    engine::RoutineHandle _speedUp;
};

}  // namespace rollcall
