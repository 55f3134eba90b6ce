/*
 * Connects an offer panel to the bonus level window's signals and loads the splash picture. The
 * setting bonusLevelsPlayThroughRv decides whether the panel appears with its offer or with a
 * plain continue button. Init does the wiring, ShowContent starts the animation, and enabling and
 * disabling the window switch the ads.
 */
#include "ui/windows/BasicBonusLevelWindow.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"
#include "framework/bonus/BonusLevelsController.h"
#include "framework/config/QJGameConfigs.h"
#include "ui/offers/RVOfferPanel.h"
#include "ui/windows/AdSlots.h"

namespace rollcall {

void BasicBonusLevelWindow::Describe(engine::Fields& f) {
    BonusLevelWindow::Describe(f);
    f.required("_rvOfferPanel", _rvOfferPanel).required("_imgSplash", _imgSplash)("_splashSprites", _splashSprites);
}

void BasicBonusLevelWindow::Inject(engine::Injector& in) {
    BonusLevelWindow::Inject(in);
    in(bonusLevelsController, gameConfigs);
}

void BasicBonusLevelWindow::Init() {
    BonusLevelWindow::Init();
    _rvOfferPanel->Init();
    _rvOfferPanel->onRvClick.On([this] { onRvClick.Dispatch(); });
    _rvOfferPanel->onContinueClick.On([this] { onPlayClick.Dispatch(); });
    _rvOfferPanel->onNoThanksClick.On([this] { onCancelClick.Dispatch(); });
    // The close button may be absent. It is hidden when the level is played through the offer.
    if (_btnClose) _btnClose->object().SetActive(!gameConfigs->bonusLevelsPlayThroughRv->value());
    LoadSplash();
}

void BasicBonusLevelWindow::LoadSplash() {
    const int index = bonusLevelsController->bonusLevelIndex();
    // An index outside the list, negative ones included, keeps the picture the image already has.
    // With three sprites, 0 to 2 load and 3 does not.
    if (index < 0 || index >= std::ssize(_splashSprites)) return;
    // The image keeps its old picture until the load is done.
    _splashSprites[index].LoadAsync<engine::Sprite>([this](engine::Sprite& splash) { _imgSplash->setSprite(&splash); });
}

void BasicBonusLevelWindow::ShowContent(engine::Sequence sequence) {
    if (gameConfigs->bonusLevelsPlayThroughRv->value())
        _rvOfferPanel->AppearOfferAnimation(sequence);
    else
        _rvOfferPanel->AppearContinueAnimation(sequence);
}

void BasicBonusLevelWindow::OnEnable() {
    AdSlots::ShowMessageOverStartScreen(true);
}

void BasicBonusLevelWindow::OnDisable() {
    // Paired with OnEnable, so the ads change back whenever the window is disabled.
    AdSlots::ShowMessageOverStartScreen(false);
}

}  // namespace rollcall
