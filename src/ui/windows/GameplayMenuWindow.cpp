/*
 * Fades the gameplay menu in when the state machine enters "Play" and out when it enters "End",
 * and restarts the level from its button. Init must run first, since it finds the canvas group
 * that the fades work on and subscribes to the state switches. Enabling the object, which Show
 * brings about, also makes the ad calls.
 */
#include "ui/windows/GameplayMenuWindow.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/tween/CanvasTweens.h"
#include "framework/QJSgnl.h"
#include "framework/UISfxPlayers.h"
#include "framework/levels/LevelManager.h"
#include "framework/modules/IHostBridge.h"
#include "framework/states/StateMachine.h"

namespace rollcall {

namespace {

constexpr const char* RestartInterstitial = "restart_game";

}  // namespace

void GameplayMenuWindow::Describe(engine::Fields& f) {
    UIWindow::Describe(f);
    f.required("_btnRestart", _btnRestart);
}

void GameplayMenuWindow::Inject(engine::Injector& in) {
    UIWindow::Inject(in);
    in(level, levelManager).optional(buttonUiClickSfxPlayer);
}

std::string GameplayMenuWindow::id() const {
    return QJStr::Gameplay;
}

void GameplayMenuWindow::Init() {
    _group = GetComponent<engine::CanvasGroup>();
    _group->setAlpha(_activeAtStart ? 1 : 0);
    _btnRestart->onClick.AddListener([this] { Restart(); });
    // Subscribed here rather than in OnEnable, because the window must hear of "Play" while its
    // object is inactive.
    hub->Get<QJSgnl::StateMachineSignals::Switch>().On(this, &GameplayMenuWindow::OnStateSwitch);
    engine::Log::Info("GameplayMenuWindow Start");
}

void GameplayMenuWindow::OnStateSwitch(State* state) {
    if (state->id() == "Play") Show();
    if (state->id() == "End") Hide();
}

void GameplayMenuWindow::Show(float delay) {
    engine::Log::Info("GameplayMenuWindow Show");
    // The object is made active as the fade starts, since it may have been switched off by an
    // earlier Hide.
    Fade(1, delay).OnStart([this] { object().SetActive(true); });
}

void GameplayMenuWindow::Hide(float delay) {
    engine::Log::Info("GameplayMenuWindow Hide");
    // Stays active until the fade is over, or it would vanish at once.
    Fade(0, delay).OnComplete([this] { object().SetActive(false); });
}

engine::Tween GameplayMenuWindow::Fade(float alpha, float delay) {
    return engine::Tweens::Fade(*_group, alpha, 0.5f).WithDelay(delay);
}

void GameplayMenuWindow::Restart() {
    // The level number is sent one higher: a levelNumber() of 4 goes out as 5.
    IHostBridge::instance()->OnShowAdPlaque(RestartInterstitial, levelManager->levelNumber() + 1, false);
    level->Restart();
    PlayClick(buttonUiClickSfxPlayer);
}

void GameplayMenuWindow::OnEnable() {
    IHostBridge& host = *IHostBridge::instance();
    // Where the host's channel check passes, the same ad is also requested as the menu comes up,
    // with true as the last argument where Restart gives false.
    if (host.GetOppoChannel()) host.OnShowAdPlaque(RestartInterstitial, levelManager->levelNumber() + 1, true);
    host.OnHideVq();
}

}  // namespace rollcall
