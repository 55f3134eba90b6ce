/*
 * Holds what the win and fail windows share: Init leaves the window inactive, and a click is
 * passed on as onClick once the window is fully opaque.
 */
#include "ui/windows/LevelEndWindow.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "framework/QJStr.h"

namespace rollcall {

void LevelEndWindow::Describe(engine::Fields& f) {
    GlassUIWindow::Describe(f);
    f("_txtTitle", _txtTitle)("_txtSubtitle", _txtSubtitle)("allowOnClick", allowOnClick);
}

void LevelEndWindow::Init() {
    GlassUIWindow::Init();
    object().SetActive(false);
}

void LevelEndWindow::OnPointerClick(const engine::PointerEventData&) {
    // Taps during the fade are dropped: at an alpha of 0.9 nothing happens, at 1 the click counts.
    if (allowOnClick && _group->alpha() >= 1) onClick.Dispatch();
}

void LevelEndWindow::OnDestroy() {
    GlassUIWindow::OnDestroy();
    // Keeps tweens registered under this window from running on after it is destroyed.
    engine::Tweens::Kill(this);
}

void LevelWinWindow::Describe(engine::Fields& f) {
    LevelEndWindow::Describe(f);
    f("_tapToContinue", _tapToContinue);
}

std::string LevelWinWindow::id() const {
    return QJStr::Win;
}

}  // namespace rollcall
