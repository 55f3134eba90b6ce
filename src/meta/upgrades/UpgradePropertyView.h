#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/streams/Routine.h"
#include "signals/TheSignal.h"

namespace rollcall {

class IButtonUiClickSfxPlayer;
class IHapticService;
class IUpgradeLevelUpSfxPlayer;
class SoftCurrencyController;
class UpgradePropertyModel;

// An upgrade's button: its level, its milestones and what the next step costs. A full bar rolls over free.
class UpgradePropertyView : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void Construct() override;

    void SetModel(UpgradePropertyModel* model);
    // Ignored while a step is being animated.
    void Validate(bool animate);
    void PlayVFX();

    // A step is wanted; if it takes a video, that has been watched.
    TheSignal<> onClick;

    SoftCurrencyController* softCurrencyController = nullptr;
    IUpgradeLevelUpSfxPlayer* upgradeLevelUpSfxPlayer = nullptr;
    IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;
    IHapticService* hapticService = nullptr;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnButtonClick();
    void RequestStep();
    void OnBalanceChange() { Validate(false); }
    void OnUpgrade() { Validate(true); }
    bool isBarFull() const;
    void ShowLevel(bool animate);
    void ShowOffer();
    engine::Routine AnimateStep();

    engine::Button* _btn = nullptr;
    engine::Text* _txtLevel = nullptr;
    engine::Slider* _milestoneSlider = nullptr;
    engine::Image* _imgRV = nullptr;
    engine::Image* _imgGem = nullptr;
    engine::Text* _price = nullptr;
    engine::ParticleSystem* _vfx = nullptr;

    UpgradePropertyModel* _model = nullptr;
    bool _isAnimating = false;
};

}  // namespace rollcall
