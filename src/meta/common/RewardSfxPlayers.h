#pragma once

namespace rollcall {

// Heard when a gift box bursts open or a new vehicle is revealed.
class IGiftOpenUISfxPlayer {
public:
    virtual ~IGiftOpenUISfxPlayer() = default;
    virtual void PlayGiftOpen() = 0;
};

// Heard while a full gift box rattles.
class IGiftShakeUISfxPlayer {
public:
    virtual ~IGiftShakeUISfxPlayer() = default;
    virtual void PlayGiftShake() = 0;
    virtual void StopGiftShake() = 0;
};

}  // namespace rollcall
