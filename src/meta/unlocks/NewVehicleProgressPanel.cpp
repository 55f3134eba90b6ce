/*
 * Shows the progress towards the next vehicle in two stages. Init sets the starting state from the
 * controller, either the old percentage or the coming-soon sign, and AppearAnimation then plays
 * from that state, so Init has to run first. When the new percentage reaches 1, the count-up is
 * followed by the opening, which swaps the silhouette for the main picture and the percentage for
 * the vehicle's name.
 */
#include "meta/unlocks/NewVehicleProgressPanel.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Log.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/UISfxPlayers.h"
#include "gameplay/settings/GameSettings.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "hostsdk/QKVQManager.h"
#include "meta/common/RewardEffects.h"
#include "meta/common/RewardSfxPlayers.h"
#include "meta/unlocks/NewVehicleProgressController.h"

namespace rollcall {

void NewVehicleProgressPanel::VehicleData::Describe(engine::Fields& f) {
    // The pictures may be left out of the data, since SetVehicle falls back on an icon for them.
    f.required("id", id)("main", main)("outline", outline)("overlay", overlay);
    f("offsetMin", offsetMin)("offsetMax", offsetMax);
}

void NewVehicleProgressPanel::Describe(engine::Fields& f) {
    f.required("_wobbleVehicleAnimation", _wobbleVehicleAnimation).required("_rtOutline", _rtOutline);
    f.required("_rtOverlay", _rtOverlay)
        .required("_rtOverlayProgress", _rtOverlayProgress)
        .required("_rtMain", _rtMain);
    f.required("_txtProgress", _txtProgress)("_percentWord", _percentWord)("_vehicles", _vehicles)
        .required("_comingSoon", _comingSoon)
        .required("_vfx", _vfx);
}

void NewVehicleProgressPanel::Inject(engine::Injector& in) {
    in(controller).optional(giftOpenUISfxPlayer, countingSfxPlayer);
}

void NewVehicleProgressPanel::Init() {
    const VehicleDummy* vehicle = controller->dummyToOpen();
    _vfx->object().SetActive(false);
    // The main picture stays hidden until Reveal, whatever the percentage.
    _rtMain->object().SetActive(false);
    _comingSoon->SetActive(!vehicle);
    if (vehicle) {
        SetVehicle(vehicle->id(), controller->oldPercent());
        // AppearAnimation fades the group back in. Without a vehicle the alpha is left alone,
        // because there it is the sign's scale that grows from 0 to 1.
        GetComponent<engine::CanvasGroup>()->setAlpha(0);
        return;
    }
    for (const engine::Image* image : {_rtOutline, _rtOverlay, _rtOverlayProgress}) image->object().SetActive(false);
    _comingSoon->transform().setLocalScale(engine::Vec3(0));
    _txtProgress->setText("敬请期待!");
}

void NewVehicleProgressPanel::SetVehicle(const std::string& id, float oldPercent) {
    const auto data = std::ranges::find(_vehicles, id, &VehicleData::id);
    // A vehicle without an entry in _vehicles hides the whole panel, as there are no offsets to
    // place its pictures with.
    if (data == _vehicles.end()) {
        engine::Log::Error("Can't find vehicle data with {}", id);
        object().SetActive(false);
        return;
    }
    const auto show = [&](engine::Image* image, engine::Sprite* sprite) {
        // The fallback icon is looked up by the vehicle's id, so an entry may give only its
        // offsets.
        image->setSprite(sprite ? sprite : VehicleSettings::def()->FindIcon(id));
        image->rectTransform().setOffsetMax(data->offsetMax);
        image->rectTransform().setOffsetMin(data->offsetMin);
    };
    show(_rtOutline, data->outline);
    show(_rtOverlay, data->overlay);
    // Both overlays share picture and rectangle, so the part that ShowPercent fills lies exactly
    // over the unfilled one.
    show(_rtOverlayProgress, data->overlay);
    show(_rtMain, data->main);
    ShowPercent(oldPercent);
}

void NewVehicleProgressPanel::ShowPercent(float percent) {
    _rtOverlayProgress->setFillAmount(percent);
    _txtProgress->setText(RewardEffects::PercentText(percent, _percentWord));
}

engine::Sequence NewVehicleProgressPanel::AppearAnimation(engine::Sequence sequence) {
    // A caller may pass a running sequence to be extended; without one the panel makes its own and
    // ties it to its own lifetime.
    if (!sequence.active()) sequence = engine::Sequence::Create().LinkTo(this);
    // This has to come before the check of newPercent(), which is 1 without a vehicle and would
    // lead to Reveal, where the vehicle's id is read.
    if (!controller->dummyToOpen()) return sequence.Append(engine::Tweens::Scale(_comingSoon->transform(), 1, 0.25f));

    const auto show = [this](float percent) { ShowPercent(percent); };
    sequence.Append(engine::Tweens::Fade(*GetComponent<engine::CanvasGroup>(), 1, 0.35f))
        .Append(RewardEffects::CountUp(controller->oldPercent(), controller->newPercent(), countingSfxPlayer, show)
                    .LinkTo(this));
    return controller->newPercent() >= 1 ? OpeningAnimation(sequence) : sequence;
}

engine::Sequence NewVehicleProgressPanel::OpeningAnimation(engine::Sequence sequence) {
    // The main picture is switched on before the filled overlay fades, so the vehicle does not
    // vanish in between. The unfilled overlay goes last.
    return sequence.AppendCallback([this] { Reveal(); })
        .Append(engine::Tweens::Fade(*_rtOverlayProgress, 0, 0.2f))
        .AppendCallback([this] { _rtOverlay->object().SetActive(false); });
}

void NewVehicleProgressPanel::Reveal() {
    RewardEffects::Play(*_vfx);
    if (giftOpenUISfxPlayer) giftOpenUISfxPlayer->PlayGiftOpen();
    _rtMain->object().SetActive(true);
    _wobbleVehicleAnimation->Play();
    // The name takes the place of the percentage in the same text, so this must run after the
    // count-up, which would overwrite it.
    _txtProgress->setText(std::string(QKVQManager::instance()->GetCarName(controller->dummyToOpen()->id())));
}

}  // namespace rollcall
