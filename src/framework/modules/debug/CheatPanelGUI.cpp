/*
 * Draws the testers' panel in immediate mode and switches it on and off together with its overlay.
 * OnGUI works out the layout from the settings and the screen, then dispatches _onGUI inside a
 * scroll view, where the handlers add their rows.
 */
#include "framework/modules/debug/CheatPanelGUI.h"

#include "engine/core/Screen.h"
#include "engine/debug/Gui.h"
#include "engine/scene/SceneObject.h"
#include "framework/modules/IHostBridge.h"
#include "framework/modules/debug/CheatAndDebugSettings.h"

namespace rollcall {
namespace {

constexpr float CloseButtonSize = 20;
constexpr float CloseButtonInset = 5;

}  // namespace

CheatPanelGUI::CheatPanelGUI(engine::SceneObject& overlay) : _overlay(overlay) {
    _overlay.SetActive(false);
}

void CheatPanelGUI::SetActive(bool value) {
    const auto* bridge = IHostBridge::instance();
    // This guards hiding as well as showing: when it returns, neither _active nor the overlay has
    // changed, so the two stay in step.
    if (!bridge || !bridge->GetChannel()) return;
    _active = value;
    _overlay.SetActive(value);
}

void CheatPanelGUI::OnGUI() {
    if (!_active) return;
    const CheatAndDebugSettings::CheatPanel& layout = CheatAndDebugSettings::def()->cheatPanel;
    const engine::Vec2 pixels(engine::Screen::size());
    // Pixels to a panel unit. With the default layout a screen 1080 pixels wide gives 1080 / 540 *
    // 1.5 = 3, so 360 units cross it.
    const float scale = pixels.x / layout.designWidth * layout.multScale;
    const engine::Vec2 margin(layout.marginLeft, layout.marginTop);
    const engine::Vec2 size = pixels / scale - margin - engine::Vec2(layout.marginRight, layout.marginBottom);
    const engine::Vec2 padding(layout.paddingLeft, layout.paddingTop);
    const engine::Vec2 content = size - padding - engine::Vec2(layout.paddingRight, layout.paddingBottom);
    const engine::Rect close{{size.x - CloseButtonSize - CloseButtonInset, CloseButtonInset},
                             engine::Vec2(CloseButtonSize)};

    engine::Gui::SetScale(scale);
    engine::Gui::Panel({margin, size}, "GM页面", [&] {
        if (engine::Gui::Button(close, "x")) SetActive(false);
        // The rows get the content width less the scrollbar, so that it does not cover them: 360
        // units across leave a panel of 340, content of 330 and rows of 305.
        engine::Gui::ScrollView({padding, content}, _scrollPosition, layout.scrollbarSize,
                                [&] { _onGUI.Dispatch(content.x - layout.scrollbarSize, content.y); });
    });
}

}  // namespace rollcall
