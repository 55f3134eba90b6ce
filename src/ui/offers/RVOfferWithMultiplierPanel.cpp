/*
 * Adds a multiplier bar to the video offer. AppearOfferAnimation starts the bar and scales it in
 * ahead of the base class's buttons, each change of the bar goes through SetMultiplier to the
 * texts, the tick sound and the haptics, and any of the three choices stops it. The collected
 * amount has to be set before the bar plays, as the bottom text is computed from it.
 */
#include "ui/offers/RVOfferWithMultiplierPanel.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/UISfxPlayers.h"
#include "framework/levels/LevelManager.h"
#include "framework/modules/IHapticService.h"
#include "framework/modules/IHostBridge.h"

namespace rollcall {

void RVOfferWithMultiplierPanel::Describe(engine::Fields& f) {
    RVOfferPanel::Describe(f);
    f.required("_multiplierBar", _multiplierBar);
}

void RVOfferWithMultiplierPanel::Inject(engine::Injector& in) {
    RVOfferPanel::Inject(in);
    in.optional(multiplierTickUISfxPlay, hapticService);
}

void RVOfferWithMultiplierPanel::Init() {
    RVOfferPanel::Init();
    _multiplierBar->transform().setLocalScale({});
    _multiplierBar->onChange.On(this, &RVOfferWithMultiplierPanel::SetMultiplier);
    onNoThanksClick.On([this] { RequestInterstitial(title(), false); });
    for (TheSignal<>* choice : {&onRvClick, &onContinueClick, &onNoThanksClick})
        choice->On(_multiplierBar, &RVOfferMultiplierBar::Stop);
}

// Replaces the base version without calling it, so the positions checked and the interstitial's
// title are those given here.
void RVOfferWithMultiplierPanel::OnEnable() {
    IHostBridge& host = *IHostBridge::instance();
    if (!host.CheckAdReady("double_qelt") || !host.CheckAdReady("level_win_qelt")) {
        _btnRV->object().SetActive(false);
        _multiplierBar->object().SetActive(false);
    }
    if (host.GetOppoChannel()) RequestInterstitial(title(), true);
}

// A WinPanel at levelNumber() 2 gets an empty title and at 3 gets game_win; a BounusPanel gets
// activity_win at any level.
std::string RVOfferWithMultiplierPanel::title() const {
    constexpr int LastQuietLevel = 2;
    if (panelType == PanelType::WinPanel && levelManager->levelNumber() > LastQuietLevel) return "game_win";
    return panelType == PanelType::BounusPanel ? "activity_win" : "";
}

engine::Sequence RVOfferWithMultiplierPanel::AppearOfferAnimation(engine::Sequence sequence) {
    return RVOfferPanel::AppearOfferAnimation(OwnSequence(sequence)
                                                  .AppendCallback([this] { _multiplierBar->Play(); })
                                                  .Append(engine::Tweens::Scale(_multiplierBar->transform(), 1, 0.3f)));
}

// The bar goes at once, not when the sequence gets to play.
engine::Sequence RVOfferWithMultiplierPanel::AppearContinueAnimation(engine::Sequence sequence) {
    _multiplierBar->object().SetActive(false);
    return RVOfferPanel::AppearContinueAnimation(sequence);
}

// The product is shown unrounded: 15 collected at 2.5 read 37.5. The texts, the sound and the
// haptics may each be missing.
void RVOfferWithMultiplierPanel::SetMultiplier(float x) {
    if (txtRVTop()) txtRVTop()->setText(fmt::format("x{}", x));
    if (txtRVBottom()) txtRVBottom()->setText(fmt::format("{}", static_cast<float>(_collectedSC) * x));
    if (multiplierTickUISfxPlay) multiplierTickUISfxPlay->PlayMultiplierTick();
    if (hapticService) hapticService->LightImpact();
}

}  // namespace rollcall
