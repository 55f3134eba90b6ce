/*
 * Shows the colour wheel and turns it to a sector, either at once or after full turns. A click on
 * the button leads to the video, whose callback dispatches onClick; spinning is left to whoever
 * listens to that signal.
 */
#include "meta/roulette/CharacterColorRouletteView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"
#include "gameplay/settings/CharacterSettings.h"
#include "hostsdk/QKVQManager.h"
#include "meta/common/RewardVideo.h"

namespace rollcall {

namespace {
constexpr auto SpinVideo = "rotary_qelt";
constexpr float SectorDegrees = 45;
}  // namespace

float CharacterColorRouletteView::GetAngle(int sector) {
    // The half aims at the middle of the sector, not its edge: sector 2 gives -45 * 2.5 = -112.5
    // degrees.
    return -SectorDegrees * (static_cast<float>(sector) + 0.5f);
}

void CharacterColorRouletteView::Describe(engine::Fields& f) {
    f.required("_btn", _btn).required("_spin", _spin).required("_sectors", _sectors);
    f("_durationPerSpin", _durationPerSpin)("_spinEase", _spinEase)("_spinsAmount", _spinsAmount);
}

void CharacterColorRouletteView::OnEnable() {
    if (!QKVQManager::instance()->CheckAdReady(SpinVideo)) _btn->object().SetActive(false);
}

void CharacterColorRouletteView::OnStart() {
    const std::vector<engine::Color>& colors = CharacterSettings::def()->characterColors;
    // Surplus colours go unused, but at() throws if there are more sectors than colours.
    for (size_t i = 0; i < _sectors.size(); ++i) _sectors[i]->setColor(colors.at(i));
    _btn->onClick.AddListener([this] { WatchVideo(*this, SpinVideo, [this] { onClick.Dispatch(); }); });
}

engine::Tween CharacterColorRouletteView::Spin(float angle, int spins) {
    engine::Tweens::Kill(_spin);
    const auto turns = static_cast<float>(spins);
    // For sector 2 with 3 spins this is -(1080 - 112.5) = -967.5, which comes to rest at the same
    // place as 112.5, the end for no spins.
    const engine::Vec3 end{0, 0, -(turns * 360 + angle)};
    if (spins == 0) _spin->setLocalEulerAngles(end);
    const engine::Tween spin = engine::Tweens::SpinLocal(*_spin, end, _durationPerSpin * turns).WithEase(_spinEase);
    // The player watches the wheel come to rest, untouched: it must not drop to the resting screen's rate.
    return spins == 0 ? spin : spin.OnUpdate([] { engine::Application::KeepFullRate(); });
}

}  // namespace rollcall
