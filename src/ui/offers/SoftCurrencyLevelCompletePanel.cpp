/*
 * Shows the gems collected in a level, offers to multiply them and pays the extra. Init wires up
 * the offer's signals, and AppearAnimation must run before a reward, since it reads the amount
 * that OnReward and FlyBonus work from. After a video the bonus is added first, then the bar's
 * select animation leads to the flying icons and the continue button. When the icons are done, the
 * text counts up to the new total. The continue and no thanks buttons both end in Continue, which
 * hands control to the owner.
 */
#include "ui/offers/SoftCurrencyLevelCompletePanel.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/tween/CanvasTweens.h"
#include "framework/QJStr.h"
#include "framework/UISfxPlayers.h"
#include "framework/currency/FlyingBunchIconsAnimation.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/settings/GameCoreSettings.h"

namespace rollcall {

void SoftCurrencyLevelCompletePanel::Describe(engine::Fields& f) {
    f.required("_earnedGroup", _earnedGroup)
        .required("_txtEarned", _txtEarned)
        .required("_rvOfferPanel", _rvOfferPanel);
    f.required("_flyingIconsAnimationStartPoint", _flyingIconsAnimationStartPoint);
    f.required("_flyingIconsAnimationEndPoint", _flyingIconsAnimationEndPoint);
}

void SoftCurrencyLevelCompletePanel::Inject(engine::Injector& in) {
    CoreView::Inject(in);
    in(softCurrencyController, flyingBunchIconsAnimationPresenter).optional(countingSfxPlayer);
}

void SoftCurrencyLevelCompletePanel::Init(std::function<void()> onContinue) {
    object().SetActive(GameCoreSettings::def()->currency.enableSoftCurrency);
    _earnedGroup->setAlpha(0);
    _txtEarned->setText("0");
    _onContinue = std::move(onContinue);
    // The offer's own Init goes first, so its handler that stops the bar is registered ahead of
    // OnReward, which reads the bar's factor.
    _rvOfferPanel->Init();
    _rvOfferPanel->onRvClick.Once(this, &SoftCurrencyLevelCompletePanel::OnReward);
    _rvOfferPanel->onContinueClick.Once(this, &SoftCurrencyLevelCompletePanel::Continue);
    _rvOfferPanel->onNoThanksClick.Once(this, &SoftCurrencyLevelCompletePanel::Continue);
}

// Taking the callback out before calling it leaves nothing for a second click, or a call from
// within it, to run. An empty callback is skipped.
void SoftCurrencyLevelCompletePanel::Continue() {
    if (const auto onContinue = std::exchange(_onContinue, {})) onContinue();
}

engine::Sequence SoftCurrencyLevelCompletePanel::AppearAnimation(engine::Sequence sequence) {
    _collected = softCurrencyController->collectedDuringLevelWithMultiplier();
    _rvOfferPanel->SetCollectedSoftCurrency(_collected);
    return _rvOfferPanel->AppearOfferAnimation(sequence.OrCreate()
                                                   .LinkTo(this)
                                                   .AppendInterval(0.15f)
                                                   .Append(engine::Tweens::Fade(*_earnedGroup, 1, 0.2f))
                                                   .AppendInterval(0.1f)
                                                   .Append(DoCollected(0, _collected))
                                                   .AppendInterval(0.1f));
}

// The sound starts with the tween, which may have to wait its turn in a sequence. If `to` is not
// above `from` no sound starts, but StopCounting is still called at the end.
engine::Tween SoftCurrencyLevelCompletePanel::DoCollected(int from, int to) {
    const auto write = [this](float amount) { _txtEarned->setText(std::to_string(engine::Math::RoundToInt(amount))); };
    engine::Tween count = engine::Tweens::Value(static_cast<float>(from), static_cast<float>(to), 0.35f, write)
                              .WithEase(engine::Ease::Linear)
                              .LinkTo(this);
    if (!countingSfxPlayer) return count;
    if (to > from) count.OnStart([this] { countingSfxPlayer->PlayCounting(); });
    return count.OnComplete([this] { countingSfxPlayer->StopCounting(); });
}

// The bonus is paid before any of the show: the player may move on, or quit, while that plays.
void SoftCurrencyLevelCompletePanel::OnReward() {
    RVOfferMultiplierBar& bar = *_rvOfferPanel->multiplierBar();
    const auto collected = static_cast<float>(_collected);
    // Only the extra is added: 10 collected at a factor of 2.5 give 25 - 10 = 15, and a total of
    // 25.
    const int bonus = engine::Math::RoundToInt(bar.x() * collected - collected);
    // Counted up to what is paid: rounding the product on its own could part it from the bonus by a gem.
    const int total = _collected + bonus;
    softCurrencyController->AddToEarned(bonus);
    bar.PlaySelectAnimation().AppendCallback([this, total, bonus] {
        FlyBonus(bonus, total);
        _rvOfferPanel->SwitchToContinueAnimation();
    });
}

// The clamp limits the icons, not the gems: a bonus of 2 flies 4 icons, 15 flies 15 and 100 flies
// 30. The text waits for Complete; other codes are ignored.
void SoftCurrencyLevelCompletePanel::FlyBonus(int bonus, int total) {
    constexpr int FewestIcons = 4;
    constexpr int MostIcons = 30;
    const auto bunch = flyingBunchIconsAnimationPresenter->Spawn(QJStr::Gems, std::clamp(bonus, FewestIcons, MostIcons),
                                                                 _flyingIconsAnimationStartPoint->position(),
                                                                 _flyingIconsAnimationEndPoint->position());
    bunch->onChange.On([this, total](unsigned code) {
        if (code == FlyingBunchIconsAnimationModel::Complete) DoCollected(_collected, total);
    });
}

}  // namespace rollcall
