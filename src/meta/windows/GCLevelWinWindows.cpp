/*
 * Runs the win windows, in which the gem panel's continue leads to the window's onClick. After a
 * normal level the vehicle progress animation is handed to the gem panel, or to a gift dialog that
 * holds the gem panel back until it is hidden. With the fullscreen setting on, an available gift
 * waits for continue instead, and its own continue then dispatches onClick. The bonus window goes
 * straight to the gem panel.
 */
#include "meta/windows/GCLevelWinWindows.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "framework/QJSgnl.h"
#include "framework/UISfxPlayers.h"
#include "framework/save/SaveProperties.h"
#include "framework/windows/UIWindowFactory.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "hostsdk/QKVQManager.h"
#include "meta/gifts/GiftDummyController.h"
#include "meta/gifts/GiftWindow.h"
#include "meta/unlocks/NewVehicleProgressController.h"
#include "meta/unlocks/NewVehicleProgressPanel.h"
#include "ui/offers/SoftCurrencyLevelCompletePanel.h"
#include "ui/windows/AdSlots.h"

namespace rollcall {

void GemPanelWinWindow::Describe(engine::Fields& f) {
    LevelEndWindow::Describe(f);
    f.required("_softCurrencyPanel", _softCurrencyPanel);
}

void GemPanelWinWindow::Inject(engine::Injector& in) {
    LevelEndWindow::Inject(in);
    // Without a bound player, PlayShowSFX stays silent.
    in.optional(levelWinUISfxPlay);
}

void GemPanelWinWindow::Init() {
    LevelEndWindow::Init();
    allowOnClick = false;
    // The callback goes through the virtual OnContinue, which lets GCLevelWinWindow put a gift
    // between the panel and onClick.
    _softCurrencyPanel->Init([this] { OnContinue(); });
}

void GemPanelWinWindow::PlayShowSFX() {
    if (levelWinUISfxPlay) levelWinUISfxPlay->PlayLevelWin();
}

void GemPanelWinWindow::OnEnable() {
    AdSlots::ShowMessage(true);
}

void GemPanelWinWindow::OnDisable() {
    AdSlots::ShowMessage(false);
}

void GCLevelWinWindow::Describe(engine::Fields& f) {
    GemPanelWinWindow::Describe(f);
    f.required("_newVehicleProgressPanel", _newVehicleProgressPanel);
    f.required("_giftWindowTemplateDialog", _giftWindowTemplateDialog);
    f.required("_giftWindowTemplateFullscreen", _giftWindowTemplateFullscreen);
}

void GCLevelWinWindow::Inject(engine::Injector& in) {
    GemPanelWinWindow::Inject(in);
    in(newVehicleProgressController, giftDummyController, factory, gameConfigs, levelNumSaveProperty);
}

void GCLevelWinWindow::Init() {
    GemPanelWinWindow::Init();
    _newVehicleProgressPanel->Init();
}

void GCLevelWinWindow::ShowContent(engine::Sequence) {
    // The win has already moved the saved number on to the next level; the finish names the level that was played,
    // by the number its start was reported with.
    QKVQManager::instance()->OnTjStartWin(levelNumSaveProperty->number());
    // OnContinue tests the same gift and the opposite setting, so the two conditions must change
    // together; otherwise a gift could appear twice or not at all.
    if (giftDummyController->IsGiftAvailable() && !gameConfigs->giftWindowFullscreen->value()) {
        factory->Create<GiftWindow>(_giftWindowTemplateDialog,
                                    [this](GiftWindow* gift) { ShowContentWithGiftDialog(gift); });
    } else {
        _softCurrencyPanel->AppearAnimation(_newVehicleProgressPanel->AppearAnimation());
    }
}

void GCLevelWinWindow::ShowContentWithGiftDialog(GiftWindow* gift) {
    // A vehicle is revealed when there is a dummy to open and newPercent has reached 1. The gift
    // then follows the progress animation after an interval of 1 rather than 0.3.
    const bool revealsVehicle =
        newVehicleProgressController->dummyToOpen() && newVehicleProgressController->newPercent() >= 1;
    gift->AppearAnimation(_newVehicleProgressPanel->AppearAnimation().AppendInterval(revealsVehicle ? 1 : 0.3f));
    hub->Get<QJSgnl::IUIWindowSignals::HideComplete>().On([this, gift](IUIWindow* window) {
        // The signal carries whichever window was hidden, so the gem panel waits for this gift and
        // ignores the others.
        if (window == gift) _softCurrencyPanel->AppearAnimation({});
    });
}

void GCLevelWinWindow::OnContinue() {
    // Only the first continue counts; a second would create another gift window or dispatch
    // onClick again.
    if (std::exchange(_continued, true)) return;
    if (!giftDummyController->IsGiftAvailable() || !gameConfigs->giftWindowFullscreen->value())
        return onClick.Dispatch();
    factory->Create<GiftWindowFullscreen>(_giftWindowTemplateFullscreen, [this](GiftWindowFullscreen* gift) {
        gift->onContinueClick.On([this] { onClick.Dispatch(); });
        gift->AppearAnimation();
    });
}

void GCBonusLevelWinWindow::ShowContent(engine::Sequence) {
    _softCurrencyPanel->AppearAnimation({});
}

}  // namespace rollcall
