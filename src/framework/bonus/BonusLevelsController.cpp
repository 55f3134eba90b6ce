/*
 * Decides once per scene, in Construct, whether to follow a running bonus level, ask about a new
 * one, or just show the run button. The prompt and the button both lead to RunDialog, whose answer
 * goes to Play or Cancel. Play stores the chosen level in the model and restarts, and the next
 * Construct finds out from the model that it is on a bonus level. The save data remembers which
 * indices were prompted and which were passed.
 */
#include "framework/bonus/BonusLevelsController.h"

#include "engine/tween/Tweens.h"
#include "framework/QJSgnl.h"
#include "framework/UISfxPlayers.h"
#include "framework/bonus/BonusLevelRunButton.h"
#include "framework/bonus/BonusLevelWindow.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelsCollection.h"
#include "framework/save/BonusLevelsSaveData.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/windows/UIWindowFactory.h"
#include "tools/input/EventCatcher.h"

namespace rollcall {

namespace {

constexpr float PromptDelay = 0.2f;
constexpr float DismissDelay = 0.1f;

const GameCoreSettings::BonusLevels& BonusSettings() {
    return GameCoreSettings::def()->bonusLevels;
}

}  // namespace

void BonusLevelsController::Inject(engine::Injector& in) {
    InSceneController::Inject(in);
    in(eventCatcher, model, levelManager, windowFactory, saveData)
        .optional(bonusLevelRunButton, buttonUiClickSfxPlayer);
}

void BonusLevelsController::Construct() {
    // With startFrom 5 and an interval of 5, level numbers 4 to 8 give index 0 and 9 to 13 give
    // index 1. The interval must not be 0.
    _bonusLevelIndex =
        (levelManager->levelNumber() - BonusSettings().startFrom + 1) / BonusSettings().bonusLevelsInterval;
    // Comes before the early returns below, so that the button is hidden and wired whichever way
    // they go.
    SetUpRunButton();

    model->isCurrLevelBonus = model->IsLevelGoingToBeBonus();
    if (model->isCurrLevelBonus) return FollowBonusLevel();
    if (!IsAvailable()) return;
    if (!IsTimeToPrompt()) return ShowRunButton();
    hub->Get<QJSgnl::ITransitionOverlaySignals::HideComplete>().Once([this] {
        // Marked before the player answers, so a level restarted with the dialog open shows the
        // run button and does not ask again.
        saveData->value().SetPrompted(_bonusLevelIndex);
        RunDialog(PromptDelay);
    });
}

bool BonusLevelsController::IsAvailable() const {
    const BonusLevelsCollection* collection = BonusSettings().collection;
    // The startFrom check also keeps the index from being negative, which it can be on early
    // levels.
    return collection && levelManager->levelNumber() + 1 >= BonusSettings().startFrom &&
           _bonusLevelIndex < std::ssize(collection->levelsRef()) && !saveData->value().IsPassed(_bonusLevelIndex);
}

bool BonusLevelsController::IsTimeToPrompt() const {
    // Counts in whole intervals, not from startFrom: with startFrom 5 and an interval of 3, level
    // number 5 prompts for index 0 and 8 for index 1.
    return (levelManager->levelNumber() + 1) % BonusSettings().bonusLevelsInterval == 0 &&
           !saveData->value().IsPrompted(_bonusLevelIndex);
}

void BonusLevelsController::FollowBonusLevel() {
    hub->Get<QJSgnl::LevelSignals::Restart>().On(
        [this] { levelManager->RequestLevelToLoadNext(model->levelRefToPlay); });
    hub->Get<QJSgnl::LevelSignals::Win>().On([this] {
        // Forgets the level that a restart would otherwise ask for again.
        model->levelRefToPlay = {};
        saveData->value().SetPassed(_bonusLevelIndex);
    });
}

void BonusLevelsController::SetUpRunButton() {
    if (!bonusLevelRunButton) return;
    bonusLevelRunButton->object().SetActive(false);
    // Starts from nothing, so that ShowRunButton can grow it to full size.
    bonusLevelRunButton->transform().setLocalScale({});
    bonusLevelRunButton->button()->onClick.AddListener([this] {
        RunDialog(0);
        PlayClick(buttonUiClickSfxPlayer);
    });
}

void BonusLevelsController::ShowRunButton() {
    // After a dialog opened from the button itself, Cancel finds it still showing, and neither the
    // growth nor the endless shake is started twice.
    if (!bonusLevelRunButton || bonusLevelRunButton->object().activeSelf()) return;
    bonusLevelRunButton->object().SetActive(true);
    engine::Tweens::Scale(bonusLevelRunButton->transform(), 1, 0.5f)
        .WithDelay(0.3f)
        .WithEase(engine::Ease::OutBack)
        .OnComplete([this] { bonusLevelRunButton->Shake(); });
}

void BonusLevelsController::RunDialog(float delay) {
    if (std::exchange(_isAsking, true)) return;
    // Blocks before the window is asked for, since the window arrives through a callback. Cancel
    // takes the entry out again.
    eventCatcher->blockers.push_back(this);
    windowFactory->Create<BonusLevelWindow>(QJStr::BonusLevel, [this, delay](BonusLevelWindow* window) {
        _window = window;
        window->Show(delay);
        const auto answerWith = [this](TheSignal<>& click, void (BonusLevelsController::*answer)()) {
            click.Once([this, answer] {
                // The first answer is final, although the buttons stay up a moment longer.
                if (!std::exchange(_isAsking, false)) return;
                (this->*answer)();
                PlayClick(buttonUiClickSfxPlayer);
            });
        };
        answerWith(window->onRvClick, &BonusLevelsController::Rv);
        answerWith(window->onPlayClick, &BonusLevelsController::Play);
        answerWith(window->onCancelClick, &BonusLevelsController::Cancel);
    });
}

void BonusLevelsController::Play() {
    // at() throws on an index outside the collection. Construct offers the prompt and the button
    // only after IsAvailable has checked both.
    model->levelRefToPlay = BonusSettings().collection->levelsRef().at(_bonusLevelIndex);
    // Requested before the restart, so that the restart has the bonus level to load.
    levelManager->RequestLevelToLoadNext(model->levelRefToPlay);
    levelManager->level()->Restart();
}

void BonusLevelsController::Cancel() {
    // Cleared here as well, for a direct call that does not come through the dialog's buttons.
    _isAsking = false;
    std::erase(eventCatcher->blockers, this);
    // A dialog destroys itself once it is hidden.
    if (_window) std::exchange(_window, nullptr)->Hide(DismissDelay);
    ShowRunButton();
}

// On a bonus level with index 1 the player sees 2; elsewhere a saved level of 6 is shown as 7.
int ShownLevelNumber(const BonusLevelsController* bonusLevels, int savedLevel) {
    return (bonusLevels && bonusLevels->model->isCurrLevelBonus ? bonusLevels->bonusLevelIndex() : savedLevel) + 1;
}

}  // namespace rollcall
