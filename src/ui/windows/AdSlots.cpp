/*
 * Passes a window's coming and going to the host bridge, and does nothing when there is none.
 */
#include "ui/windows/AdSlots.h"

#include "framework/modules/IHostBridge.h"

namespace rollcall {

void AdSlots::ShowMessage(bool show) {
    IHostBridge* host = IHostBridge::instance();
    if (!host) return;  // the app is closing
    if (show)
        host->OnShowMSG();
    else
        host->OnHideMSG();
    // The flag is false for as long as the message is up.
    host->isCanHideMsg = !show;
}

void AdSlots::ShowMessageOverStartScreen(bool show) {
    IHostBridge* host = IHostBridge::instance();
    if (!host) return;
    ShowMessage(show);
    // Runs opposite to the message: showing one hides the other.
    if (show)
        host->OnHideVq();
    else
        host->OnShowVq();
}

}  // namespace rollcall
