#include "ui/windows/AdSlots.h"

#include "hostsdk/QKVQManager.h"

namespace rollcall {

void AdSlots::ShowMessage(bool show) {
    QKVQManager* host = QKVQManager::instance();
    if (!host) return;  // the app is closing
    if (show)
        host->OnShowMSG();
    else
        host->OnHideMSG();
    host->isCanHideMsg = !show;
}

void AdSlots::ShowMessageOverStartScreen(bool show) {
    QKVQManager* host = QKVQManager::instance();
    if (!host) return;
    ShowMessage(show);
    if (show)
        host->OnHideVq();
    else
        host->OnShowVq();
}

}  // namespace rollcall
