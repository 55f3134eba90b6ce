/*
 * Runs an upgrade button with its level, milestone bar and price. SetModel connects it to a model,
 * and Validate redraws it, at once or through the AnimateStep routine, which also raises the level
 * when the bar is full. A click, after a video if the gems don't suffice, only dispatches onClick;
 * the view itself does not pay or add the milestone. While the routine runs, _isAnimating blocks
 * further redraws and clicks.
 */
#include "meta/upgrades/UpgradePropertyView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/inject/Injector.h"
#include "engine/tween/Tweens.h"
#include "framework/UISfxPlayers.h"
#include "framework/balance/UpgradePropertyModel.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/modules/IHapticService.h"
#include "hostsdk/QKVQManager.h"
#include "meta/common/RewardEffects.h"
#include "meta/common/RewardVideo.h"
#include "tools/text/TextFormatter.h"

namespace rollcall {

namespace {
// The readiness check and the playback use the same two names, so they have to be changed
// together.
constexpr auto MagnetVideo = "upgrade_dj_qelt";
constexpr auto DenominationVideo = "buff_qelt";
constexpr float RollOverSeconds = 0.7f;
}  // namespace

void UpgradePropertyView::Describe(engine::Fields& f) {
    f.required("_btn", _btn).required("_txtLevel", _txtLevel).required("_milestoneSlider", _milestoneSlider);
    f.required("_imgRV", _imgRV).required("_imgGem", _imgGem).required("_price", _price).required("_vfx", _vfx);
}

void UpgradePropertyView::Inject(engine::Injector& in) {
    in(softCurrencyController).optional(upgradeLevelUpSfxPlayer, buttonUiClickSfxPlayer, hapticService);
}

void UpgradePropertyView::Construct() {
    _btn->onClick.AddListener([this] { OnButtonClick(); });
    softCurrencyController->onChange.On(this, &UpgradePropertyView::OnBalanceChange);
}

void UpgradePropertyView::OnEnable() {
    QKVQManager* host = QKVQManager::instance();
    // The button hides if either video is not ready, whichever of the two this view would play.
    if (!host->CheckAdReady(MagnetVideo) || !host->CheckAdReady(DenominationVideo)) _btn->object().SetActive(false);
}

void UpgradePropertyView::OnDestroy() {
    // A view may be destroyed before it got a model or its injected controller, so both are
    // checked.
    if (_model) _model->onUpgrade.Off(this, &UpgradePropertyView::OnUpgrade);
    if (softCurrencyController) softCurrencyController->onChange.Off(this, &UpgradePropertyView::OnBalanceChange);
}

void UpgradePropertyView::SetModel(UpgradePropertyModel* model) {
    // This upgrade comes before the subscription, so it shows as the starting state and does not
    // reach OnUpgrade.
    _model = model;
    // The last scene ended in the middle of a roll-over.
    if (isBarFull()) _model->TryUpgrade();
    _model->onUpgrade.On(this, &UpgradePropertyView::OnUpgrade);
    Validate(false);
}

void UpgradePropertyView::Validate(bool animate) {
    // A call during the animation is dropped; AnimateStep reads the model again by itself.
    if (_isAnimating) return;
    if (!_model) return engine::Log::Error("Model is null");
    if (animate) {
        engine::StartRoutine(this, AnimateStep());
    } else {
        ShowLevel(false);
        ShowOffer();
    }
}

void UpgradePropertyView::PlayVFX() {
    RewardEffects::Burst(*_vfx);
    if (upgradeLevelUpSfxPlayer) upgradeLevelUpSfxPlayer->PlayUpgradeLevelUp();
}

void UpgradePropertyView::OnButtonClick() {
    // The icon set by ShowOffer decides how the step is paid for, so what the player sees is what
    // the click does.
    if (!_imgRV->object().activeSelf()) return RequestStep();
    // The video is chosen by the scene object's name, so renaming that object changes which one
    // plays.
    WatchVideo(*this, name() == "UpgradeMagnet" ? MagnetVideo : DenominationVideo, [this] { RequestStep(); });
}

void UpgradePropertyView::RequestStep() {
    onClick.Dispatch();
    PlayClick(buttonUiClickSfxPlayer);
    if (hapticService) hapticService->Selection();
}

bool UpgradePropertyView::isBarFull() const {
    // A level without milestones has no bar to fill, and the highest level has nothing to roll
    // over to, so neither counts as full.
    return !_model->isMaxLevel() && _model->maxMilestone > 0 && _model->isMaxMilestone();
}

void UpgradePropertyView::ShowLevel(bool animate) {
    _txtLevel->setText(fmt::format("第{}级", _model->level()));
    // The maximum is set before the value, so that the value is measured on the scale of the
    // current level.
    _milestoneSlider->setMaxValue(static_cast<float>(_model->maxMilestone));
    const auto milestone = static_cast<float>(_model->milestone());
    if (!animate) return _milestoneSlider->setValue(milestone);
    engine::Tweens::Value(_milestoneSlider->value(), milestone, 0.15f,
                          [this](float value) { _milestoneSlider->setValue(value); })
        .WithEase(engine::Ease::Linear)
        .LinkTo(this);
}

void UpgradePropertyView::ShowOffer() {
    const bool offered = !_model->isMaxLevel();
    // At price 100, a balance of 100 or more shows the gem icon and the price, and 99 the video
    // icon and the free label. At the highest level both icons are off and the button is disabled.
    const bool affordable = _model->price <= softCurrencyController->earned();
    _imgGem->object().SetActive(offered && affordable);
    _imgRV->object().SetActive(offered && !affordable);
    _price->setText(!offered ? "满级" : affordable ? TextFormatter::ToIdleFormat(_model->price) : "免费领取");
    _btn->setInteractable(offered && !_isAnimating);
}

engine::Routine UpgradePropertyView::AnimateStep() {
    _isAnimating = true;
    _btn->setInteractable(false);
    // Waiting a frame lets the model's other changes in this frame be part of what is shown.
    co_await engine::Wait::NextFrame();
    ShowLevel(true);
    ShowOffer();
    if (isBarFull()) {
        PlayVFX();
        // The wait is longer than the 0.15 seconds that the bar takes to fill, so the tween is
        // over before ShowLevel(false) sets the new level's value.
        co_await engine::Wait::Seconds(RollOverSeconds);
        _model->TryUpgrade();
        // Without animation the bar drops straight to the new level's milestone instead of running
        // backwards.
        ShowLevel(false);
        ShowOffer();
    }
    co_await engine::Wait::Seconds(0.2f);
    // The flag has to be cleared before the last ShowOffer, which would otherwise leave the button
    // disabled.
    _isAnimating = false;
    // The other button may have spent the gems meanwhile.
    ShowOffer();
}

}  // namespace rollcall
