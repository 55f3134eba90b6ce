/*
 * Listens for the level's Win and Fail, picks the window and its delay, and ties the window's
 * click to the step that follows. Both outcomes go through Open, which differs only in the values
 * it is given.
 */
#include "framework/levelend/LevelEndWindowController.h"

#include "framework/QJSgnl.h"
#include "framework/QJStr.h"
#include "framework/levels/BonusLevelsModel.h"
#include "framework/levels/QJLevelFacade.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/windows/UIWindowFactory.h"

namespace rollcall {

void LevelEndWindowController::Inject(engine::Injector& in) {
    ControllerInternal::Inject(in);
    in(factory).optional(bonusLevelsModel);
}

void LevelEndWindowController::Construct() {
    hub->Get<QJSgnl::LevelSignals::Win>().On(this, &LevelEndWindowController::OnWin);
    hub->Get<QJSgnl::LevelSignals::Fail>().On(this, &LevelEndWindowController::OnFail);
}

void LevelEndWindowController::OnWin() {
    // The model is an optional binding; without it a win counts as an ordinary one.
    const bool isBonus = bonusLevelsModel && bonusLevelsModel->isCurrLevelBonus;
    Open(isBonus ? QJStr::LevelBonusWin : QJStr::LevelWin, GameCoreSettings::def()->uiWindows.winWindowShowDelay,
         &Level::Next);
}

// The pause before the fail window lets the crash be seen.
void LevelEndWindowController::OnFail() {
    Open(QJStr::LevelFail, GameCoreSettings::def()->uiWindows.failWindowShowDelay, &Level::Restart);
}

void LevelEndWindowController::Open(std::string_view id, float delay, void (Level::*onClick)()) {
    // The window is set up in the callback, where it is ready for use. Its click is hooked up
    // before it shows, and only for one use, so a second click does not ask for the next level
    // again.
    factory->Create<ILevelEndWindow>(id, [this, delay, onClick](ILevelEndWindow* window) {
        window->onClick.Once(level(), onClick);
        window->Show(delay);
    });
}

}  // namespace rollcall
