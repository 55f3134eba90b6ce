/*
 * Imitates ads with ordinary windows that report through signals. Show and Hide switch the object
 * on or off and then dispatch, while the close button only raises onClick, and each subclass
 * decides in Init what a click does. The rewarded kind restarts its countdown whenever it is
 * enabled.
 */
#include "ui/ads/FakeAds.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace rollcall {

void FakeAd::Describe(engine::Fields& f) {
    UIWindow::Describe(f);
    f.required("_btnClose", _btnClose);
}

void FakeAd::Init() {
    _btnClose->onClick.AddListener([this] { onClick.Dispatch(); });
    object().SetActive(false);
}

void FakeAd::Show(float) {
    // Active before the signal goes out, so listeners find the window already showing.
    object().SetActive(true);
    onOpen.Dispatch();
}

void FakeAd::Hide(float) {
    object().SetActive(false);
    onClose.Dispatch();
}

void FakeInterstitial::Init() {
    FakeAd::Init();
    onClick.On([this] { Hide(); });
}

void FakeRV::Describe(engine::Fields& f) {
    FakeAd::Describe(f);
    f("_earnAmount", _earnAmount)("_timerMinMax", _timerMinMax).required("_txtTimer", _txtTimer);
    f.required("_warnPanel", _warnPanel).required("_btnYes", _btnYes).required("_btnNo", _btnNo);
}

void FakeRV::Init() {
    FakeAd::Init();
    // Before the countdown has ended, a click only raises the warning, which also pauses the
    // timer.
    onClick.On([this] { _timeout ? Hide() : SetWarning(true); });
    _btnNo->onClick.AddListener([this] { SetWarning(false); });
    // Leaves without onEarn, so the reward is forfeited.
    _btnYes->onClick.AddListener([this] { Hide(); });
}

void FakeRV::OnEnable() {
    _remaining = static_cast<float>(engine::Random::Range(_timerMinMax.x, _timerMinMax.y));
    _timeout = false;
    SetWarning(false);
    _txtTimer->object().SetActive(true);
    DrawTimer();
}

void FakeRV::OnFrame() {
    if (_timeout) return;
    // Tested before the subtraction, so a negative time is never drawn; _timeout then keeps the
    // reward to one per showing.
    if (_remaining < 0) {
        _timeout = true;
        _txtTimer->object().SetActive(false);
        onEarn.Dispatch(_earnAmount);
    } else if (!_paused) {
        DrawTimer();
        // Unscaled, so the countdown still runs when game time is slowed or stopped.
        _remaining -= engine::Time::unscaledDeltaTime();
    }
}

void FakeRV::SetWarning(bool shown) {
    _paused = shown;
    _warnPanel->SetActive(shown);
}

void FakeRV::DrawTimer() {
    // Pads to five characters: 3.5 becomes "03.50".
    _txtTimer->setText(fmt::format("{:05.2f}", _remaining));
}

}  // namespace rollcall
