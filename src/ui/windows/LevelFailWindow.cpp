/*
 * Wires the fail window's offer panel in one of two ways, chosen by canSkip: skip or decline, or
 * else restart. Init connects the buttons but leaves the group not interactable, and ShowContent
 * starts the panel's animation and allows input after a delay. Each button's handler goes through
 * Choose, so the window acts on one choice at most.
 */
#include "ui/windows/LevelFailWindow.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Sequence.h"
#include "framework/UISfxPlayers.h"
#include "framework/levels/BonusLevelsModel.h"
#include "framework/levels/Level.h"
#include "framework/modules/IHostBridge.h"
#include "framework/save/SaveProperties.h"
#include "framework/settings/GameCoreSettings.h"
#include "ui/offers/RVOfferPanel.h"
#include "ui/windows/AdSlots.h"

namespace rollcall {

void LevelFailWindow::Describe(engine::Fields& f) {
    LevelEndWindow::Describe(f);
    f.required("_hintRounded", _hintRounded).required("_rvOfferPanel", _rvOfferPanel);
}

void LevelFailWindow::Inject(engine::Injector& in) {
    LevelEndWindow::Inject(in);
    in(level, levelNumSaveProperty).optional(levelFailUISfxPlay, bonusLevelsModel);
}

std::string LevelFailWindow::id() const {
    return QJStr::Fail;
}

void LevelFailWindow::Init() {
    LevelEndWindow::Init();
    _hintRounded->object().SetActive(false);
    _hintRounded->setLocalScale({});
    // The base class would otherwise take a tap anywhere on the window as a wish to move on,
    // passing by the panel and Choose.
    allowOnClick = false;
    _group->setInteractable(false);
    _rvOfferPanel->Init();

    // ShowContent asks canSkip again to pick the animation. The two answers must agree, or the
    // panel would show buttons that have no handler here.
    if (canSkip()) {
        _rvOfferPanel->onNoThanksClick.On([this] {
            if (Choose()) onClick.Dispatch();
        });
        _rvOfferPanel->onRvClick.On([this] {
            if (Choose()) level->Skip();
        });
        return;
    }
    _rvOfferPanel->onContinueClick.On([this] {
        if (!Choose()) return;
        // Sent one higher than the saved number, so 4 goes out as 5.
        IHostBridge::instance()->OnShowAdPlaque("game_fail", levelNumSaveProperty->number() + 1, false);
        level->Restart();
    });
}

bool LevelFailWindow::canSkip() const {
    // Without the optional model no skip is offered, and the level can only be restarted.
    return bonusLevelsModel && !bonusLevelsModel->isCurrLevelBonus;
}

// True for the first choice only.
bool LevelFailWindow::Choose() {
    // exchange returns the old value: false on the first call, which gives true, and true from
    // then on, which gives false. Nothing sets `_chosen` back, so this holds for the window's
    // whole life.
    return !std::exchange(_chosen, true);
}

// A second chance's buttons stood where these come up, so a tap meant for them is let pass for as long again as this
// window waited to come.
void LevelFailWindow::ShowContent(engine::Sequence) {
    // Runs on unscaled time, so the buttons come alive even if the game is paused by its time
    // scale. The panel's animation below does not wait for this delay.
    engine::Sequence::Create()
        .LinkTo(this)
        .IgnoreTimeScale()
        .AppendInterval(GameCoreSettings::def()->uiWindows.failWindowShowDelay)
        .AppendCallback([this] { _group->setInteractable(true); });
    if (canSkip())
        _rvOfferPanel->AppearOfferAnimation();
    else
        _rvOfferPanel->AppearContinueAnimation();
}

void LevelFailWindow::PlayShowSFX() {
    // The sound player is optional, and without it the window comes up silently.
    if (levelFailUISfxPlay) levelFailUISfxPlay->PlayLevelFail();
}

void LevelFailWindow::OnEnable() {
    // Reported each time the window is enabled, again with the saved number plus 1.
    IHostBridge::instance()->OnTjLevelFail(levelNumSaveProperty->number() + 1);
    AdSlots::ShowMessage(true);
}

void LevelFailWindow::OnDisable() {
    AdSlots::ShowMessage(false);
}

}  // namespace rollcall
