#pragma once

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenAnimation.h"
#include "ui/IHaveAppearAnimation.h"

namespace rollcall {

class ICountingSfxPlayer;
class IGiftShakeUISfxPlayer;

// The vehicle that comes out of the gift box.
class GiftPanelOpeningSection : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    void Init(const std::string& vehicleId, engine::Sprite* icon);
    // The reveal's three beats: the picture is there, it grows, and it is cheered.
    void Activate();
    engine::Tween Grow(float seconds);
    void Cheer();

private:
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::TweenAnimation* _wobbleAnimation = nullptr;
    engine::Image* _rtIcon = nullptr;
    engine::Text* _txtName = nullptr;
    engine::ParticleSystem* _vfx = nullptr;
};

// The gift box: it fills up, rattles when full, and bursts.
class GiftPanelLoadingSection : public engine::Component, public IHaveAppearAnimation {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;

    void Init();
    engine::Sequence AppearAnimation(engine::Sequence sequence = {}) override;
    // Shows the old fill at once.
    engine::Tween DOLoading(float oldPercent, float newPercent);
    void SetPercent(float percent);
    void AttractAnimation();
    void StopAttractAnimation();
    void OpenAnimation(engine::Sequence sequence, GiftPanelOpeningSection* opening);

    ICountingSfxPlayer* countingSfxPlayer = nullptr;
    IGiftShakeUISfxPlayer* giftShakeUISfxPlayer = nullptr;

private:
    engine::CanvasGroup* _group = nullptr;
    engine::Transform* _giftFilling = nullptr;
    engine::Image* _imgFillingGift = nullptr;
    engine::Text* _txtPercent = nullptr;
    std::string _percentWord;  // what fills, before its share
};

}  // namespace rollcall
