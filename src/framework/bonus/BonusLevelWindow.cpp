/*
 * Passes the dialog's close click on as a cancel, so that closing it counts as declining.
 */
#include "framework/bonus/BonusLevelWindow.h"

#include "framework/QJStr.h"

namespace rollcall {

std::string BonusLevelWindow::id() const {
    return QJStr::BonusLevel;
}

void BonusLevelWindow::Init() {
    UIDialogWindow::Init();
    onCloseClick.On([this] { onCancelClick.Dispatch(); });
}

}  // namespace rollcall
