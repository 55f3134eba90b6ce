#include "ui/windows/ReviveWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "framework/QJStr.h"

namespace rollcall {
namespace {

constexpr float ContentOutSeconds = 0.25f;

}  // namespace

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
    // Its headline, clock and buttons are gone before the dimmed screen cross-fades into the next window, so that no
    // two titles or buttons are seen over each other.
    for (engine::Transform* child : transform().children()) {
        engine::Tweens::Scale(*child, 0, ContentOutSeconds)
            .WithDelay(std::max(delay - ContentOutSeconds, 0.0f))
            .LinkTo(this);
    }
    GlassUIWindow::Hide(delay);
}

void ReviveWindow::SetTimer(float sec) {
    _txtTimer->setText(fmt::format("{:.1f}", sec));
}

}  // namespace rollcall
