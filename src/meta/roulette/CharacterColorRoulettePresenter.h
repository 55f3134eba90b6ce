#pragma once

#include "framework/base/Presenter.h"
#include "meta/roulette/CharacterColorRouletteController.h"
#include "meta/roulette/CharacterColorRouletteModel.h"
#include "meta/roulette/CharacterColorRouletteView.h"

namespace rollcall {

class IButtonUiClickSfxPlayer;
class IHapticService;
class SoftCurrencyController;

// Saves the new colour as the wheel starts, and puts it on the characters as the wheel stops.
class CharacterColorRoulettePresenter
    : public Presenter<CharacterColorRouletteModel, CharacterColorRouletteView, CharacterColorRouletteController> {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    // A spin costs no gems, so it is always on offer.
    void Validate() { view->SetEnable(true); }

    SoftCurrencyController* softCurrencyController = nullptr;
    IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;
    IHapticService* hapticService = nullptr;

private:
    void OnSpin();
};

}  // namespace rollcall
