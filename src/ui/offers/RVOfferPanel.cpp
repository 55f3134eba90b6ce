/*
 * Runs an offer with a rewarded video: it pops the buttons in, asks the host for ads and turns the
 * player's choice into a signal. ads() picks the host positions that OnEnable, OnRV and OnNoThanks
 * use. Init has to come before the animations, because it shrinks the buttons to nothing and the
 * animations scale them back up. A watched video reaches onRvClick through the host's callback,
 * while the other two buttons dispatch their signals straight from the click.
 */
#include "ui/offers/RVOfferPanel.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/UISfxPlayers.h"
#include "framework/levels/LevelManager.h"
#include "framework/modules/IHostBridge.h"
#include "framework/settings/GameCoreSettings.h"

namespace rollcall {

namespace {

// These decide whether the video button is shown, whatever position it plays.
constexpr const char* WatchedPositions[] = {"pass_qelt", "fast_qelt", "mission_qelt"};

bool IsReady(const char* position) {
    return IHostBridge::instance()->CheckAdReady(position);
}

engine::Tween PopIn(engine::Button& button) {
    return engine::Tweens::Scale(button.transform(), 1, 0.3f);
}

// The pulse starts from a callback and so is no part of the sequence that holds the pop-in: it
// does not hold up the next step, and it needs its own IgnoreTimeScale.
engine::Tween PopInAndPulse(engine::Button& button) {
    return PopIn(button).OnComplete([&button] {
        engine::Tweens::Scale(button.transform(), 1.1f, 0.5f)
            .WithEase(engine::Ease::Linear)
            .BackAndForth()
            .IgnoreTimeScale();
    });
}

}  // namespace

void RVOfferPanel::Describe(engine::Fields& f) {
    f("_txtRVTop", _txtRVTop)("_txtRVBottom", _txtRVBottom)("_txtContinue", _txtContinue);
    f.required("_btnRV", _btnRV).required("_btnContinue", _btnContinue).required("_btnNoThanks", _btnNoThanks);
    f("_disableNoThanksDelayAfterLevel", _disableNoThanksDelayAfterLevel)("panelType", panelType);
}

void RVOfferPanel::Inject(engine::Injector& in) {
    in(levelManager).optional(buttonUiClickSfxPlayer);
}

void RVOfferPanel::Init() {
    for (engine::Button* button : {_btnRV, _btnContinue, _btnNoThanks}) button->transform().setLocalScale({});
    _btnContinue->object().SetActive(false);
    _btnRV->onClick.AddListener([this] { OnRV(); });
    _btnContinue->onClick.AddListener([this] { OnContinue(); });
    _btnNoThanks->onClick.AddListener([this] { OnNoThanks(); });
    onRvClick.On([this] { SetInteractableRVButton(false); });
}

void RVOfferPanel::OnEnable() {
    if (!std::ranges::all_of(WatchedPositions, IsReady)) _btnRV->object().SetActive(false);
    if (IHostBridge::instance()->GetOppoChannel()) RequestInterstitial(ads().onAppear, true);
}

RVOfferPanel::Ads RVOfferPanel::ads() const {
    // A failed level overrides panelType, so even a GiftPanel then plays pass_qelt. A null level
    // falls through to the switch.
    if (const Level* level = levelManager->level(); level && level->failed())
        return {"pass_qelt", "game_fail", "game_fail"};
    switch (panelType) {
        case PanelType::WinPanel: return {"double_qelt", "", ""};
        case PanelType::GiftPanel: return {"fast_qelt", "level_win", "level_win"};
        case PanelType::BounusPanel: return {"level_win_qelt", "", "game_in"};
        case PanelType::StartBounusPanel: return {"mission_qelt", "game_in", ""};
        case PanelType::None:
        case PanelType::FailPanel: break;
    }
    return {};
}

void RVOfferPanel::RequestInterstitial(const std::string& title, bool automatic) const {
    IHostBridge::instance()->OnShowAdPlaque(title, levelManager->levelNumber() + 1, automatic);
}

void RVOfferPanel::OnRV() {
    const std::string position = ads().video;
    if (position.empty()) return;
    // The callback may outlive the panel, so it holds a Ref and checks it. _rewarded is never
    // reset, so a second call from the host gives no second reward. The position is copied,
    // because ads() could answer differently by then.
    IHostBridge::instance()->OnShowAd(position, [self = engine::Ref<RVOfferPanel>(this), position] {
        RVOfferPanel* panel = self.get();
        if (!panel || std::exchange(panel->_rewarded, true)) return;
        IHostBridge::instance()->OnTjCustom("ad_video_ready", "ad_pos", position);
        panel->onRvClick.Dispatch();
        PlayClick(panel->buttonUiClickSfxPlayer);
    });
}

void RVOfferPanel::OnContinue() {
    onContinueClick.Dispatch();
    PlayClick(buttonUiClickSfxPlayer);
}

void RVOfferPanel::OnNoThanks() {
    RequestInterstitial(ads().onNoThanks, false);
    onNoThanksClick.Dispatch();
    PlayClick(buttonUiClickSfxPlayer);
}

// With _disableNoThanksDelayAfterLevel at 3, a levelNumber() of 2 compares 3 > 3 and keeps the
// delay, while 3 compares 4 > 3 and drops it.
float RVOfferPanel::noThanksDelay() const {
    const int lastDelayed = _disableNoThanksDelayAfterLevel;
    if (lastDelayed > 0 && levelManager->levelNumber() + 1 > lastDelayed) return 0;
    return GameCoreSettings::def()->ads.delayForNoThanksButtonAppear;
}

// A sequence that is passed in active keeps its own links; only a new one is linked to this panel.
engine::Sequence RVOfferPanel::OwnSequence(const engine::Sequence& given) {
    return (given.active() ? given : engine::Sequence::Create().LinkTo(this)).IgnoreTimeScale();
}

// The video button has to be active for its pop-in to be seen, hence the callback first; it asks
// the host when the sequence gets there. noThanksDelay() is read earlier, while the sequence is
// being built.
engine::Sequence RVOfferPanel::AppearOfferAnimation(engine::Sequence sequence) {
    return OwnSequence(sequence)
        .AppendCallback([this] {
            if (std::ranges::any_of(WatchedPositions, IsReady)) _btnRV->object().SetActive(true);
        })
        .Append(PopInAndPulse(*_btnRV))
        .AppendInterval(noThanksDelay())
        .Append(PopIn(*_btnNoThanks));
}

engine::Sequence RVOfferPanel::AppearContinueAnimation(engine::Sequence sequence) {
    return OwnSequence(sequence)
        .AppendCallback([this] { _btnContinue->object().SetActive(true); })
        .Append(PopInAndPulse(*_btnContinue));
}

// The last call is virtual, so a subclass can clear away its own parts in its override.
void RVOfferPanel::SwitchToContinueAnimation() {
    _btnRV->object().SetActive(false);
    _btnNoThanks->object().SetActive(false);
    AppearContinueAnimation();
}

}  // namespace rollcall
