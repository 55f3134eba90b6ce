#include "sound/UiSfxController.h"

#include "engine/Engine.h"
#include "hostsdk/QKVQManager.h"

namespace rollcall {

void UiSfxController::Initialize() {
    _countingEvent = engine::Audio::CreateInstance(settings().ui.counting);
    _giftShakeEvent = engine::Audio::CreateInstance(settings().ui.giftShake);
}

// These two are loops, and the tweens that would stop them end with the scene.
void UiSfxController::Dispose() {
    StopCounting();
    StopGiftShake();
    _countingEvent.Release();
    _giftShakeEvent.Release();
}

void UiSfxController::PlayBgm() {
    if (!std::exchange(QKVQManager::instance()->isLoadBgm, true)) bgmEvent().Start();
}

void UiSfxController::StopBgm() {
    QKVQManager::instance()->isLoadBgm = false;
    bgmEvent().Stop(engine::StopMode::Immediate);
}

void UiSfxController::StartLoop(engine::AudioInstance& loop) const {
    if (enabled()) loop.Start();
}

// The music plays on through scene loads, so its instance is the app's: a later scene must be able to stop it.
engine::AudioInstance& UiSfxController::bgmEvent() {
    struct Music {
        engine::AudioInstance instance = engine::Audio::CreateInstance(settings().ui.bgm);
    };
    return engine::Service<Music>().instance;
}

}  // namespace rollcall
