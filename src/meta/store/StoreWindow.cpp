/*
 * Builds the store's screen, fades it in and out, and works out what a gem video pays. Init makes
 * one row per vehicle mode and leaves the window inactive and transparent; Show then activates it
 * and fades it in, and Hide fades it out and destroys it, so a window serves for one showing. The
 * gem count lives in the preferences and so outlasts the window.
 */
#include "meta/store/StoreWindow.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"
#include "engine/storage/Storage.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "gameplay/settings/GameSettings.h"
#include "hostsdk/QKVQManager.h"
#include "meta/store/StoreVehicleButton.h"

namespace rollcall {

namespace {
constexpr auto GemCountKey = "GetGemCount";
constexpr float MaxGemCount = 50;
constexpr float FadeSeconds = 0.2f;
}  // namespace

float StoreWindow::GetGemCount() {
    // Nothing stored counts as 1, and a stored value outside 0 to 50 is pulled back into that
    // range.
    return engine::Math::Clamp(engine::Preferences::GetFloat(GemCountKey, 1), 0.0f, MaxGemCount);
}

void StoreWindow::SetGemCount(float count) {
    // A count above 50 is dropped rather than clamped, so the stored value stays as it was.
    if (count <= MaxGemCount) engine::Preferences::SetFloat(GemCountKey, count);
}

int StoreWindow::GetGemNum() {
    // The payout grows slightly faster than the count, and the cast drops the fraction: 1 gives
    // 250, 2 gives 303, and 50, the ceiling, gives 3240.
    return static_cast<int>(200 + std::pow(GetGemCount(), 1.05f) * 50);
}

void StoreWindow::Describe(engine::Fields& f) {
    UIWindow::Describe(f);
    f.required("_rowTemplate", _rowTemplate).required("_rowsParent", _rowsParent).required("_txtName", _txtName);
    f.required("_btnBack", _btnBack).required("_btnBuy", _btnBuy).required("_txtPrice", _txtPrice);
    f.required("_btnSelect", _btnSelect).required("_btnRVOpenGift", _btnRVOpenGift);
    f.required("_btnRVAddGems", _btnRVAddGems).required("_txtAddGemsRV", _txtAddGemsRV);
    f.required("_flyingIconsAnimationStartPoint", _flyingIconsAnimationStartPoint);
    f.required("_flyingIconsAnimationEndPoint", _flyingIconsAnimationEndPoint);
}

void StoreWindow::Init() {
    object().SetActive(false);
    _group = GetComponent<engine::CanvasGroup>();
    _group->setAlpha(0);
    for (const VehicleMode* mode : VehicleSettings::def()->modes) {
        // Rows are appended in the order of the modes without clearing the list, so a second Init
        // would double them.
        rows.push_back(engine::Instantiate(*_rowTemplate, _rowsParent));
        rows.back()->Construct(hub, mode);
    }
}

void StoreWindow::Show(float delay) {
    if (_shown) return;
    _shown = true;
    showStartSignal().Dispatch(this);
    engine::Sequence::Create()
        .WithId(this)
        .LinkTo(this)
        .AppendInterval(delay)
        .AppendCallback([this] { object().SetActive(true); })
        .Append(engine::Tweens::Fade(*_group, 1, FadeSeconds))
        .OnComplete([this] { showCompleteSignal().Dispatch(this); });
}

void StoreWindow::Hide(float delay) {
    if (!_shown) return;
    _shown = false;
    _group->setInteractable(false);
    hideStartSignal().Dispatch(this);
    // Show's sequence carries this window as its id. Killing it stops a pending delay or fade-in
    // from bringing the window back while it is being hidden.
    engine::Tweens::Kill(this);
    engine::Tweens::Fade(*_group, 0, FadeSeconds).WithDelay(delay).OnComplete([this] {
        hideCompleteSignal().Dispatch(this);
        Destroy();
    });
}

void StoreWindow::ValidateAddGemsText() {
    _txtAddGemsRV->setText(fmt::format("+{}", GetGemNum()));
}

void StoreWindow::OnEnable() {
    QKVQManager* host = QKVQManager::instance();
    host->ShowAdBanner();
    host->OnHideVq();
    // Readiness is checked when the window is enabled, and these checks can hide a video button
    // but do not bring one back.
    if (!host->CheckAdReady(OpenGiftVideo)) _btnRVOpenGift->object().SetActive(false);
    if (!host->CheckAdReady(AddGemsVideo)) _btnRVAddGems->object().SetActive(false);
}

void StoreWindow::OnDisable() {
    QKVQManager::instance()->OnShowVq();
}

}  // namespace rollcall
