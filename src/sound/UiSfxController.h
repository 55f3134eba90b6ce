#pragma once

#include "engine/audio/Audio.h"
#include "framework/UISfxPlayers.h"
#include "meta/common/RewardSfxPlayers.h"
#include "sound/SfxController.h"

namespace rollcall {

// The sounds that windows and panels ask for, and the music. The one-shots and the counting and gift-shake loops
// ask the sound switch, so a player who turns sound off hears none of them; the music is started and stopped by the
// switch itself.
class UiSfxController : public SfxController,
                        public engine::IDisposable,
                        public IButtonUiClickSfxPlayer,
                        public ILevelWinUISfxPlay,
                        public ILevelFailUISfxPlay,
                        public IGiftOpenUISfxPlayer,
                        public IUpgradeLevelUpSfxPlayer,
                        public ICountingSfxPlayer,
                        public IGiftShakeUISfxPlayer,
                        public IMultiplierTickUISfxPlay,
                        public IBgmSfxPlayer {
public:
    void Initialize() override;
    void Dispose() override;

    void PlayButtonClick() override { PlayOneShot(settings().ui.button); }
    void PlayLevelWin() override { PlayOneShot(settings().ui.levelWin); }
    void PlayLevelFail() override { PlayOneShot(settings().ui.levelFail); }
    void PlayGiftOpen() override { PlayOneShot(settings().ui.giftOpen); }
    void PlayUpgradeLevelUp() override { PlayOneShot(settings().ui.upgradeLevelUp); }
    void PlayMultiplierTick() override { PlayOneShot(settings().ui.multiplierTick); }

    void PlayCounting() override { StartLoop(_countingEvent); }
    void StopCounting() override { _countingEvent.Stop(engine::StopMode::FadeOut); }
    void PlayGiftShake() override { StartLoop(_giftShakeEvent); }
    void StopGiftShake() override { _giftShakeEvent.Stop(engine::StopMode::FadeOut); }

    void PlayBgm() override;
    void StopBgm() override;

private:
    void StartLoop(engine::AudioInstance& loop) const;
    static engine::AudioInstance& bgmEvent();

    engine::AudioInstance _giftShakeEvent;
    engine::AudioInstance _countingEvent;
};

}  // namespace rollcall
