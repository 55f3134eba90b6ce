/*
 * Animates the two halves of a gift window: the box that fills, rattles and bursts, and the
 * vehicle that comes out of it. Init puts each half in its start state. The loading section then
 * drives the reveal: OpenAnimation appends the opening section's Activate, Grow and Cheer to the
 * caller's sequence, and switches its own object off just before the cheer.
 */
#include "meta/gifts/GiftPanelSections.h"

#include "engine/assets/Fields.h"
#include "engine/inject/Injector.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/UISfxPlayers.h"
#include "hostsdk/QKVQManager.h"
#include "meta/common/RewardEffects.h"
#include "meta/common/RewardSfxPlayers.h"
#include "tools/scene/TransformAnimationExtension.h"

namespace rollcall {

void GiftPanelOpeningSection::Describe(engine::Fields& f) {
    f.required("_canvasGroup", _canvasGroup).required("_wobbleAnimation", _wobbleAnimation);
    f.required("_rtIcon", _rtIcon).required("_txtName", _txtName).required("_vfx", _vfx);
}

void GiftPanelOpeningSection::Init(const std::string& vehicleId, engine::Sprite* icon) {
    _vfx->object().SetActive(false);
    _rtIcon->object().SetActive(false);
    // Grow scales up to 1 and needs this zero to start from.
    _rtIcon->transform().setLocalScale(engine::Vec3(0));
    _rtIcon->setSprite(icon);
    _txtName->setText(std::string(QKVQManager::instance()->GetCarName(vehicleId)));
}

void GiftPanelOpeningSection::Activate() {
    object().SetActive(true);
    // Without a sprite the picture stays hidden, while the rest of the section still appears.
    _rtIcon->object().SetActive(_rtIcon->sprite() != nullptr);
}

engine::Tween GiftPanelOpeningSection::Grow(float seconds) {
    return engine::Tweens::Scale(_rtIcon->transform(), 1, seconds);
}

void GiftPanelOpeningSection::Cheer() {
    RewardEffects::Play(*_vfx);
    _wobbleAnimation->Play();
}

void GiftPanelLoadingSection::Describe(engine::Fields& f) {
    f.required("_group", _group).required("_giftFilling", _giftFilling);
    f.required("_imgFillingGift", _imgFillingGift).required("_txtPercent", _txtPercent)("_percentWord", _percentWord);
}

void GiftPanelLoadingSection::Inject(engine::Injector& in) {
    in.optional(countingSfxPlayer, giftShakeUISfxPlayer);
}

void GiftPanelLoadingSection::Init() {
    _group->transform().setLocalScale(engine::Vec3(0));
}

// The box takes its full size as soon as this is called, not at a point in the sequence, which
// comes back unchanged. What the player sees is the entrance of the window around it.
engine::Sequence GiftPanelLoadingSection::AppearAnimation(engine::Sequence sequence) {
    object().SetActive(true);
    _group->transform().setLocalScale(engine::Vec3(1));
    return sequence;
}

engine::Tween GiftPanelLoadingSection::DOLoading(float oldPercent, float newPercent) {
    const auto show = [this](float percent) {
        _imgFillingGift->setFillAmount(percent);
        SetPercent(percent);
    };
    // The count may sit late in a sequence, so the old fill is set now. Otherwise the box would
    // show its previous content until the tween starts.
    show(oldPercent);
    return RewardEffects::CountUp(oldPercent, newPercent, countingSfxPlayer, show).LinkTo(this);
}

void GiftPanelLoadingSection::SetPercent(float percent) {
    _txtPercent->setText(RewardEffects::PercentText(percent, _percentWord));
}

void GiftPanelLoadingSection::AttractAnimation() {
    IGiftShakeUISfxPlayer* sound = giftShakeUISfxPlayer;
    const auto rattle = [sound] {
        if (sound) sound->PlayGiftShake();
    };
    // This section serves as the loop's id, so StopAttractAnimation can find and kill it, and the
    // kill ends the sound too. The callbacks hold the sound player itself and do not reach through
    // the section.
    RewardEffects::Beckon(*_giftFilling, 4, this, rattle).OnKill([sound] {
        if (sound) sound->StopGiftShake();
    });
}

void GiftPanelLoadingSection::StopAttractAnimation() {
    RewardEffects::StopBeckoning(*_giftFilling, this);
}

void GiftPanelLoadingSection::OpenAnimation(engine::Sequence sequence, GiftPanelOpeningSection* opening) {
    constexpr float BurstSeconds = 0.25f;
    // After the shake, one beat of 0.25 seconds holds three joined tweens: the box fades, swells
    // to 5 times its size, and the vehicle grows in its place. Activate has to come before that
    // beat, or the vehicle would grow unseen.
    TransformAnimationExtension::DOShakeLocalPositionX(*_giftFilling, 20, 0.05f, 10, sequence)
        .AppendCallback([opening] { opening->Activate(); })
        .Append(engine::Tweens::Fade(*_group, 0, BurstSeconds))
        .Join(engine::Tweens::Scale(*_giftFilling, 5, BurstSeconds))
        .Join(opening->Grow(BurstSeconds))
        .AppendCallback([this, opening] {
            object().SetActive(false);
            opening->Cheer();
        });
}

}  // namespace rollcall
