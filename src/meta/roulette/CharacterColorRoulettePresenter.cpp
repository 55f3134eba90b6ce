/*
 * Ties the wheel to the saved colour: it sets wheel and paint to match at start-up, then answers
 * each click with a new index and a spin to its sector.
 */
#include "meta/roulette/CharacterColorRoulettePresenter.h"

#include "framework/UISfxPlayers.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/levels/QJLevelFacade.h"
#include "framework/modules/IHapticService.h"

namespace rollcall {

void CharacterColorRoulettePresenter::Inject(engine::Injector& in) {
    Presenter::Inject(in);
    in(softCurrencyController).optional(buttonUiClickSfxPlayer, hapticService);
}

void CharacterColorRoulettePresenter::Construct() {
    view->SetSector(model->currIndex());
    controller->ValidateColor();
    Validate();
    softCurrencyController->onChange.On(this, &CharacterColorRoulettePresenter::Validate);
    // The currency controller can outlive the view, so the handler comes off before it could reach
    // a destroyed one.
    view->onDestroy().On(
        [this] { softCurrencyController->onChange.Off(this, &CharacterColorRoulettePresenter::Validate); });
    view->onClick.On(this, &CharacterColorRoulettePresenter::OnSpin);
}

void CharacterColorRoulettePresenter::OnSpin() {
    softCurrencyController->Use(0);
    // The draw comes before the save, so a reshuffle still sees the old colour as worn. With the
    // save ahead of the spin, a wheel cut short still leaves the new colour for the next Construct
    // to show.
    model->SetIndex(controller->GetNewIndex());
    view->Spin(model->currIndex()).OnComplete([this] { controller->ValidateColor(); });
    PlayClick(buttonUiClickSfxPlayer);
    if (hapticService) hapticService->Selection();
}

}  // namespace rollcall
