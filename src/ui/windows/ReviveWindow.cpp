#include "ui/windows/ReviveWindow.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "framework/QJStr.h"

namespace rollcall {

void ReviveWindow::Describe(engine::Fields& f) {
    GlassUIWindow::Describe(f);
    f.required("_txtTimer", _txtTimer)
        .required("_imgCountdown", _imgCountdown)
        .required("_rvOfferPanel", _rvOfferPanel);
}

std::string ReviveWindow::id() const {
    return QJStr::Revive;
}

void ReviveWindow::Init() {
    GlassUIWindow::Init();
    _rvOfferPanel->Init();
}

void ReviveWindow::Hide(float delay) {
    // The run goes on while the window still fades, and the finger is needed for steering.
    _group->setBlocksRaycasts(false);
    GlassUIWindow::Hide(delay);
}

void ReviveWindow::SetTimer(float sec) {
    _txtTimer->setText(fmt::format("{:.1f}", sec));
}

}  // namespace rollcall
