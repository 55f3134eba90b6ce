/*
 * Runs the gift window from its entrance to its removal. Init sets the start state and wires the
 * buttons, and AppearAnimation then plays the entrance, the filling of the box and an offer. A box
 * that is not full offers a video for one more step, handled by OnIncrement; a full one offers to
 * be opened, handled by OnOpen. The fill lives in GiftDummyController, which must have taken its
 * step before the animation is built, since the window reads the percents at that moment.
 */
#include "meta/gifts/GiftWindow.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/levels/LevelManager.h"
#include "gameplay/settings/GameSettings.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "meta/common/RewardEffects.h"
#include "meta/common/RewardSfxPlayers.h"
#include "meta/gifts/GiftDummyController.h"
#include "ui/offers/RVOfferPanel.h"
#include "ui/windows/AdSlots.h"

namespace rollcall {

namespace {

void AppendOffer(engine::Sequence sequence, RVOfferPanel* panel) {
    // The panel is switched on when the sequence reaches this point, not while the sequence is
    // being built.
    panel->AppearOfferAnimation(sequence.AppendCallback([panel] { panel->object().SetActive(true); }));
}

void AppendContinue(engine::Sequence sequence, RVOfferPanel* panel) {
    sequence.AppendCallback([panel] {
        panel->object().SetActive(true);
        panel->SwitchToContinueAnimation();
    });
}

}  // namespace

void GiftWindow::Describe(engine::Fields& f) {
    UIWindow::Describe(f);
    f("_fullscreen", _fullscreen).required("_overlay", _overlay).required("_dialogGroup", _dialogGroup);
    f.required("_loadingSection", _loadingSection).required("_openingSection", _openingSection);
    f.required("_incRVOfferPanel", _incRVOfferPanel).required("_openRVOfferPanel", _openRVOfferPanel);
}

void GiftWindow::Inject(engine::Injector& in) {
    UIWindow::Inject(in);
    in(giftDummyController, levelManager).optional(giftOpenUISfxPlayer);
}

void GiftWindow::Init() {
    object().SetActive(false);
    // The code below relies on there being a gift, as in giftDummy()->id(). Without one the window
    // stays inactive and its offers are not set up.
    if (!giftDummyController->IsGiftAvailable()) {
        return engine::Log::Info("Gift at level {} not available!", levelManager->levelNumber() + 1);
    }
    _overlay->setAlpha(0);
    // These start values must match the entrance that AppearAnimation picks by the same flag: a
    // fade from 0 for the fullscreen window, a scale from 0 for the dialog.
    if (_fullscreen) {
        _dialogGroup->setAlpha(0);
    } else {
        _dialogGroup->transform().setLocalScale(engine::Vec3(0));
    }
    _loadingSection->Init();
    InitOffer(_incRVOfferPanel, &GiftWindow::OnIncrement);
    // With a box of 4 steps this reads "+25%".
    _incRVOfferPanel->txtRVBottom()->setText("+" + RewardEffects::PercentText(giftDummyController->openStep()));
    const std::string giftId = giftDummyController->giftDummy()->id();
    _openingSection->Init(giftId, VehicleSettings::def()->FindIcon(giftId));
    InitOffer(_openRVOfferPanel, &GiftWindow::OnOpen);
}

void GiftWindow::InitOffer(RVOfferPanel* panel, void (GiftWindow::*onReward)()) {
    panel->Init();
    panel->object().SetActive(false);
    const auto leave = [this] {
        // Switched off first, so that a second tap during the way out cannot continue twice.
        _dialogGroup->setInteractable(false);
        OnContinueClick();
    };
    panel->onContinueClick.On(leave);
    panel->onNoThanksClick.On(leave);
    panel->onRvClick.On(this, onReward);
}

engine::Sequence GiftWindow::AppearAnimation(engine::Sequence sequence) {
    // A sequence handed in by the caller is extended. With none, the window makes its own, linked
    // to itself because the callbacks capture it.
    if (!sequence.active()) sequence = engine::Sequence::Create().LinkTo(this);
    object().SetActive(true);
    sequence.AppendCallback([this] { showStartSignal().Dispatch(this); });
    if (_fullscreen) {
        sequence.Append(engine::Tweens::Fade(*_dialogGroup, 1, 0.2f).WithEase(engine::Ease::Linear));
    } else {
        sequence.Append(engine::Tweens::Fade(*_overlay, 0.5f, 0.3f))
            .Join(engine::Tweens::Scale(_dialogGroup->transform(), 1, 0.5f).WithEase(engine::Ease::OutBack));
    }
    sequence.AppendCallback([this] { showCompleteSignal().Dispatch(this); });
    // Copies of a sequence are handles to the same timeline, so what AppendFilling adds comes
    // before the offer below.
    AppendFilling(_loadingSection->AppearAnimation(sequence).AppendInterval(0.1f));
    // The choice is made now, while the sequence is being built, and not when the offer's turn
    // comes.
    AppendOffer(sequence.AppendInterval(0.1f), isFull() ? _openRVOfferPanel : _incRVOfferPanel);
    return sequence;
}

engine::Sequence GiftWindow::DisappearAnimation(engine::Sequence sequence) {
    if (!sequence.active()) sequence = engine::Sequence::Create().LinkTo(this);
    return sequence.AppendCallback([this] { hideStartSignal().Dispatch(this); })
        .Append(engine::Tweens::Fade(*_overlay, 0, 0.2f))
        .Join(engine::Tweens::Scale(_dialogGroup->transform(), 0, 0.3f).WithEase(engine::Ease::InBack))
        .AppendCallback([this] {
            // Listeners hear of the end while the window still exists; after Destroy it must not
            // be used.
            hideCompleteSignal().Dispatch(this);
            Destroy();
        });
}

void GiftWindow::Show(float) {
    // The duration is ignored and nothing is shown: this window has to be given a sequence to play
    // in.
    engine::Log::Error("Use AppearAnimation method instead of Show");
}

void GiftWindow::Hide(float) {
    engine::Log::Error("Use DisappearAnimation method instead of Hide");
}

void GiftWindow::AppendFilling(engine::Sequence sequence) {
    sequence.Append(_loadingSection->DOLoading(giftDummyController->oldPercent(), giftDummyController->newPercent()));
    // The rattle starts only after the count has ended. It loops until OnOpen stops it, outside
    // this sequence.
    if (isFull()) sequence.AppendCallback([this] { _loadingSection->AttractAnimation(); });
}

void GiftWindow::OnIncrement() {
    // The step is taken first, as both the filling and the choice below read it. From 0.5 to 0.75
    // in quarter steps, a video makes the old percent 0.75 and the new one 1, so the box fills up
    // and the offer to open it follows. Short of 1, the same panel comes back in its continue
    // form.
    giftDummyController->IncLoadingPercent();
    HideOffers();
    const auto sequence = engine::Sequence::Create().LinkTo(this);
    AppendFilling(sequence);
    if (isFull()) {
        AppendOffer(sequence, _openRVOfferPanel);
    } else {
        AppendContinue(sequence, _incRVOfferPanel);
    }
}

void GiftWindow::OnOpen() {
    // Recorded before the animation, so the vehicle is kept even if the window goes away halfway
    // through.
    giftDummyController->SetCurrGiftOpened();
    HideOffers();
    // The rattle would otherwise go on turning the box, forever, while OpenAnimation shakes and
    // scales the same transform.
    _loadingSection->StopAttractAnimation();
    const auto sequence = engine::Sequence::Create().LinkTo(this).AppendInterval(0.2f);
    _loadingSection->OpenAnimation(sequence, _openingSection);
    if (giftOpenUISfxPlayer) sequence.AppendCallback([this] { giftOpenUISfxPlayer->PlayGiftOpen(); });
    // The pause leaves the revealed vehicle alone on screen for a moment before the continue
    // button comes.
    AppendContinue(sequence.AppendInterval(0.35f), _openRVOfferPanel);
}

void GiftWindow::HideOffers() {
    _incRVOfferPanel->object().SetActive(false);
    _openRVOfferPanel->object().SetActive(false);
}

bool GiftWindow::isFull() const {
    return giftDummyController->newPercent() >= 1;
}

void GiftWindowFullscreen::OnEnable() {
    // The message slot follows the window's enabled state, so OnDisable must give back what is
    // asked for here, however the window is closed.
    AdSlots::ShowMessage(true);
}

void GiftWindowFullscreen::OnDisable() {
    AdSlots::ShowMessage(false);
}

}  // namespace rollcall
