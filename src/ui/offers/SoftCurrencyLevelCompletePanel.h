#pragma once

#include <functional>

#include "engine/canvas/CanvasGroup.h"
#include "framework/base/CoreView.h"
#include "ui/IHaveAppearAnimation.h"
#include "ui/offers/RVOfferWithMultiplierPanel.h"

namespace rollcall {

class FlyingBunchIconsAnimationPresenter;
class ICountingSfxPlayer;
class SoftCurrencyController;

// Counts up the gems of a won level and offers to multiply them. Its owner calls Init.
class SoftCurrencyLevelCompletePanel : public CoreView, public IHaveAppearAnimation {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;

    // `onContinue` runs once, when the player moves on with or without the video.
    void Init(std::function<void()> onContinue);
    engine::Sequence AppearAnimation(engine::Sequence sequence = {}) override;
    engine::Tween DoCollected(int from, int to);

    SoftCurrencyController* softCurrencyController = nullptr;
    FlyingBunchIconsAnimationPresenter* flyingBunchIconsAnimationPresenter = nullptr;
    ICountingSfxPlayer* countingSfxPlayer = nullptr;

private:
    void Continue();
    void OnReward();
    void FlyBonus(int bonus, int total);

    engine::CanvasGroup* _earnedGroup = nullptr;
    engine::Text* _txtEarned = nullptr;
    RVOfferWithMultiplierPanel* _rvOfferPanel = nullptr;
    engine::Transform* _flyingIconsAnimationStartPoint = nullptr;
    engine::Transform* _flyingIconsAnimationEndPoint = nullptr;
    std::function<void()> _onContinue;
    int _collected = 0;
};

}  // namespace rollcall
