/*
 * Plays clips by name on three audio sources, one each for music, effects and triggers. OnCreate
 * publishes the component through the LiveManager service and fills the name map that GetClip
 * searches, and playback on any of the sources goes through PlayOn. OnFrame turns touches into
 * engine sound: a finger down starts the SpeedUp routine, which plays one clip through and then
 * loops another, and lifting the last finger calls PlaySpeedDown. isCanPlay gates effects and
 * triggers, but music does not consult it.
 */
#include "ui/sound/SoundManager.h"

#include <set>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace rollcall {
namespace {

constexpr std::string_view SpeedUpClip = "speedUp";
constexpr std::string_view ConstantSpeedClip = "constantSpeed";
constexpr std::string_view SpeedDownClip = "speedDown";

struct LiveManager {
    engine::Ref<SoundManager> manager;
};

// Needs both an empty touch count and an Up or Cancel among the events. With two fingers down,
// lifting one leaves a count of 1 and gives false; lifting the other gives true. A frame with no
// touches and no such event gives false too.
bool WasLastFingerLifted(const engine::Input& input) {
    using Action = engine::PointerEvent::Action;
    return input.touchCount() == 0 && std::ranges::any_of(input.pointerEvents(), [](const auto& event) {
               return event.action == Action::Up || event.action == Action::Cancel;
           });
}

}  // namespace

SoundManager* SoundManager::Instance() {
    return engine::Service<LiveManager>().manager.get();
}

void SoundManager::Describe(engine::Fields& f) {
    f("_bgmSource", _bgmSource)("_sourceSource", _sourceSource)("_triggerSource", _triggerSource);
    f("_audioClipList", _audioClipList)("isPlayingProps", isPlayingProps)("isCanPlay", isCanPlay);
}

void SoundManager::Verify() {
    std::set<std::string_view> names;
    for (const engine::AudioClip* clip : _audioClipList) {
        // insert reports false for a name already seen. OnCreate reads each clip's name without a
        // null test, and its emplace would silently drop a second clip of the same name.
        if (!clip || !names.insert(clip->name()).second) {
            throw engine::ContentError("every entry of _audioClipList must be a clip with a name of its own");
        }
    }
}

std::function<void()> SoundManager::FindAction(std::string_view action) {
    if (action == "StopSourceSound") return [this] { StopSourceSound(); };
    if (action == "PlaySpeedDown") return [this] { PlaySpeedDown(); };
    // An unknown action gives an empty function, which must be tested before it is called.
    return {};
}

void SoundManager::OnCreate() {
    engine::Service<LiveManager>().manager = this;
    engine::KeepAcrossScenes(object());
    // Goes through the addresses of the members, so that a source left unset is created and stored
    // in place. The play methods use all three without a null test.
    for (engine::AudioSource** source : {&_bgmSource, &_sourceSource, &_triggerSource}) {
        if (!*source) *source = object().AddComponent<engine::AudioSource>();
    }
    for (engine::AudioClip* clip : _audioClipList) _audioClips.emplace(clip->name(), clip);
    if (_audioClips.empty()) engine::Log::Error("没有找到对应的音效，请检查AudioClipList内是否有音效");
}

void SoundManager::OnFrame() {
    // Stops the effect and trigger sources on every frame while playing is not allowed, and
    // ignores touches as well.
    if (!isCanPlay) {
        StopSourceSound();
        return;
    }
    const auto& input = engine::Service<engine::Input>();
    // SpeedUp sets isPlayingSpeed, which keeps a held finger from starting another routine on each
    // frame.
    if (input.touchCount() > 0 && !isPlayingSpeed) _speedUp = engine::StartRoutine(this, SpeedUp());
    if (WasLastFingerLifted(input)) PlaySpeedDown();
}

engine::Routine SoundManager::SpeedUp() {
    // isPlayingSpeed stays false here, so OnFrame tries again on the next frame while the finger
    // is down, and the revving begins once isPlayingProps is cleared.
    if (isPlayingProps) co_return;
    isPlayingSpeed = true;
    PlayAudioSound(SpeedUpClip, false);
    // An unknown clip name leaves currentAudioClip null, and the wait is then 0 seconds.
    co_await engine::Wait::Seconds(currentAudioClip ? currentAudioClip->length() : 0);
    PlayAudioSound(ConstantSpeedClip, true);
}

void SoundManager::PlaySpeedDown() {
    // Stopped first, or the waiting routine could still start its steady loop over the
    // slowing-down clip.
    _speedUp.Stop();
    PlayAudioSound(SpeedDownClip, true);
    isPlayingSpeed = false;
}

bool SoundManager::PlayAudioSound(std::string_view name, bool isLoop) {
    if (!isCanPlay) return true;
    // isPlayingProps protects an effect only while the source is sounding; after that a new clip
    // may start even with the flag set.
    if (isPlayingProps && _sourceSource->isPlaying()) return false;
    currentAudioClip = PlayOn(*_sourceSource, name, isLoop);
    return true;
}

bool SoundManager::PlayTriggerSound(std::string_view name, bool isLoop) {
    if (isCanPlay) currentTriggerClip = PlayOn(*_triggerSource, name, isLoop);
    return true;
}

bool SoundManager::PlayTriggerSound(std::string_view name) {
    // When isCanPlay is false this test is passed over, and the call below returns true without
    // playing anything.
    if (isCanPlay && _triggerSource->isPlaying() && _triggerSource->clip() == currentTriggerClip) return false;
    return PlayTriggerSound(name, false);
}

bool SoundManager::PlayBgmSound(std::string_view name, bool isLoop) {
    // Lets callers ask for the same music again without restarting it.
    if (_bgmSource->isPlaying() && _bgmSource->clip() == GetClip(name)) return true;
    currentBgmClip = PlayOn(*_bgmSource, name, isLoop);
    return false;
}

bool SoundManager::StopSourceSound() {
    _sourceSource->Stop();
    _triggerSource->Stop();
    return true;
}

bool SoundManager::SetSouceVolume(bool isVolume) {
    for (engine::AudioSource* source : {_bgmSource, _sourceSource, _triggerSource}) source->setVolume(isVolume ? 1 : 0);
    return false;
}

engine::AudioClip* SoundManager::GetClip(std::string_view name) const {
    const auto found = _audioClips.find(name);
    return found != _audioClips.end() ? found->second : nullptr;
}

// An unknown name puts a null clip on the source, in place of the one it had.
engine::AudioClip* SoundManager::PlayOn(engine::AudioSource& source, std::string_view name, bool isLoop) const {
    source.setClip(GetClip(name));
    source.setLoop(isLoop);
    source.Play();
    return source.clip();
}

}  // namespace rollcall
