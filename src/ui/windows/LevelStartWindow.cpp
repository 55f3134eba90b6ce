/*
 * Runs the start screen from the scene's first frame until the level begins. Init fills the labels
 * and wires the two buttons; Hide later reports the start of the level, signals its listeners and
 * fades the CanvasGroup out. While the settings dialog exists, the window is listed among the
 * EventCatcher's blockers. Gems are paid only from the host's ad callback, and both the figure on
 * the label and the sum paid come from GemReward.
 */
#include "ui/windows/LevelStartWindow.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"
#include "engine/storage/Storage.h"
#include "engine/tween/CanvasTweens.h"
#include "framework/UISfxPlayers.h"
#include "framework/bonus/BonusLevelsController.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/modules/IHapticService.h"
#include "framework/modules/IHostBridge.h"
#include "framework/save/SaveProperties.h"
#include "framework/windows/UIWindowFactory.h"
#include "tools/input/EventCatcher.h"
#include "ui/settings/UserSettingsDialog.h"

namespace rollcall {

namespace {

constexpr const char* GemsVideo = "home_qelt";

// Grows a little faster than the stored count and is held at zero: a count of 1, the default,
// gives 50; 2 gives 164 (214.35 less 50, rounded down); 0 would come to -50 and so gives 0.
int GemReward() {
    const double count = engine::Preferences::GetFloat("GetMainGemCount", 1);
    return std::max(engine::Math::RoundToInt(std::floor(std::pow(count, 1.1) * 100 - 50)), 0);
}

}  // namespace

void LevelStartWindow::Describe(engine::Fields& f) {
    UIWindow::Describe(f);
    f.required("_txtLevel", _txtLevel).required("_txtGetGem", _txtGetGem);
    f.required("_btnSettings", _btnSettings).required("_btnGetGems", _btnGetGems);
    f("destroyWhenHide", destroyWhenHide)("hideDuration", hideDuration)("hideEase", hideEase);
}

void LevelStartWindow::Inject(engine::Injector& in) {
    UIWindow::Inject(in);
    in(levelNumSaveProperty, windowFactory, softCurrencyController, musicEnabledSaveProperty, eventCatcher);
    // These may stay null, so bonusLevelsController, bgmSfxPlayer and hapticService are tested
    // before they are dereferenced.
    in.optional(bonusLevelsController, buttonUiClickSfxPlayer, bgmSfxPlayer, hapticService);
}

std::string LevelStartWindow::id() const {
    return QJStr::Start;
}

void LevelStartWindow::Init() {
    _group = GetComponent<engine::CanvasGroup>();
    _group->setAlpha(_activeAtStart ? 1 : 0);

    const int number = ShownLevelNumber(bonusLevelsController, levelNumSaveProperty->number());
    const bool isBonus = bonusLevelsController && bonusLevelsController->model->isCurrLevelBonus;
    _txtLevel->setText(isBonus ? fmt::format("钻石关卡{0}", number) : fmt::format("第{0}关", number));
    _txtGetGem->setText(std::to_string(GemReward()));

    _btnSettings->onClick.AddListener([this] { OpenSettings(); });
    _btnGetGems->onClick.AddListener([this] {
        // The ad can outlast the window, so the callback holds a Ref and tests it instead of
        // relying on a bare this.
        IHostBridge::instance()->OnShowAd(GemsVideo, [self = engine::Ref<LevelStartWindow>(this)] {
            if (self) self->PayGems();
        });
    });
    // The delay counts scaled time, and the link ties it to the window, because the callback uses
    // this.
    engine::Tweens::DelayedCall(0.2f, [this] { PlayBgm(); }).IgnoreTimeScale(false).LinkTo(this);
}

void LevelStartWindow::OpenSettings() {
    // The dialog takes a few frames to cover the button.
    if (std::exchange(_isSettingsOpen, true)) return;
    // Nor may a touch on the track start the level beneath it, while it comes up or is open.
    eventCatcher->blockers.push_back(this);
    windowFactory->Create<UserSettingsDialog>(QJStr::UserSettings, [this](UserSettingsDialog* dialog) {
        // The flag and the blocker are undone together, and only once the dialog is destroyed, not
        // when it begins to close.
        dialog->onDestroy().Once([this] {
            _isSettingsOpen = false;
            std::erase(eventCatcher->blockers, this);
        });
        dialog->Show();
    });
    PlayClick(buttonUiClickSfxPlayer);
}

void LevelStartWindow::PayGems() {
    IHostBridge::instance()->OnTjCustom("ad_video_ready", "ad_pos", GemsVideo);
    softCurrencyController->AddToEarned(GemReward());
    _txtGetGem->setText(std::to_string(GemReward()));
    if (hapticService) hapticService->Success();
    PlayClick(buttonUiClickSfxPlayer);
}

void LevelStartWindow::PlayBgm() {
    if (bgmSfxPlayer && musicEnabledSaveProperty->value()) bgmSfxPlayer->PlayBgm();
}

void LevelStartWindow::Show(float) {
    throw std::logic_error("Start Menu has to be shown already when scene starts.");
}

void LevelStartWindow::Hide(float delay) {
    // A second call returns here, so the start of the level is reported and the signals are sent
    // only once.
    if (!std::exchange(_shown, false)) return;
    IHostBridge::instance()->OnTjStartLevel(ShownLevelNumber(bonusLevelsController, levelNumSaveProperty->number()));
    hideStartSignal().Dispatch(this);
    _group->setBlocksRaycasts(false);
    engine::Tweens::Fade(*_group, 0, hideDuration).WithDelay(delay).WithEase(hideEase).OnComplete([this] {
        // Listeners are told before Destroy, while the window they are handed still lives.
        hideCompleteSignal().Dispatch(this);
        if (destroyWhenHide) Destroy(1);
    });
}

void LevelStartWindow::OnEnable() {
    IHostBridge& host = *IHostBridge::instance();
    host.ShowAdBanner();
    if (host.isloading) host.OnShowVq();
    if (!host.CheckAdReady("box_qelt")) _btnGetGems->object().SetActive(false);
}

void LevelStartWindow::OnDisable() {
    if (IHostBridge* host = IHostBridge::instance()) host->OnHideVq();
}

}  // namespace rollcall
