#pragma once

namespace rollcall {

// The sounds of the interface. None is bound while the game has no sound, so inject them as optional.

class IButtonUiClickSfxPlayer {
public:
    virtual ~IButtonUiClickSfxPlayer() = default;
    virtual void PlayButtonClick() = 0;
};

class ILevelWinUISfxPlay {
public:
    virtual ~ILevelWinUISfxPlay() = default;
    virtual void PlayLevelWin() = 0;
};

class ILevelFailUISfxPlay {
public:
    virtual ~ILevelFailUISfxPlay() = default;
    virtual void PlayLevelFail() = 0;
};

class IUpgradeLevelUpSfxPlayer {
public:
    virtual ~IUpgradeLevelUpSfxPlayer() = default;
    virtual void PlayUpgradeLevelUp() = 0;
};

class IMultiplierTickUISfxPlay {
public:
    virtual ~IMultiplierTickUISfxPlay() = default;
    virtual void PlayMultiplierTick() = 0;
};

class ICountingSfxPlayer {
public:
    virtual ~ICountingSfxPlayer() = default;
    virtual void PlayCounting() = 0;
    virtual void StopCounting() = 0;
};

class IBgmSfxPlayer {
public:
    virtual ~IBgmSfxPlayer() = default;
    virtual void PlayBgm() = 0;
    virtual void StopBgm() = 0;
};

// Clicks, if there is anything to click with.
inline void PlayClick(IButtonUiClickSfxPlayer* player) {
    if (player) player->PlayButtonClick();
}

}  // namespace rollcall
