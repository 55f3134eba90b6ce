/*
 * Draws a log view and a command prompt anew each frame with the calls of Gui. The listener set up
 * in OnCreate fills _lines, and OnGui shows them. A line entered in the prompt is logged and
 * handed to Console, whose answers come back through the log and so through the same listener.
 */
#include "engine/debug/ConsoleWindow.h"

#include <limits>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Screen.h"
#include "engine/debug/Console.h"

namespace engine {
namespace {

constexpr float Margin = 5;
constexpr float TitleHeight = 25;
constexpr float PromptHeight = 35;
constexpr float BarSize = 14;
constexpr Vec2 ButtonSize{48, 18};

Color ColorOf(Log::Level level) {
    if (level == Log::Level::Error) return {1, 0.45f, 0.45f};
    if (level == Log::Level::Warning) return {1, 0.85f, 0.35f};
    return Color::White();
}

}  // namespace

void ConsoleWindow::Describe(Fields& f) {
    f("height", _height)("unitsAcross", _unitsAcross)("maxLines", _maxLines);
}

void ConsoleWindow::OnCreate() {
    _listener.emplace([this](Log::Level level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
        if (std::ssize(_lines) > _maxLines) _lines.pop_front();
        _framesToFollow = 3;
    });
}

void ConsoleWindow::OnGui() {
    if (const auto* canvas = GetComponent<Canvas>(); canvas && !canvas->enabled()) return;
    // 1200 pixels with 400 units across give a scale of 3; a height of 600 pixels is then 200
    // units, of which 0.4 gives the panel 80.
    const float scale = static_cast<float>(Screen::width()) / _unitsAcross;
    const Vec2 screen = Vec2(Screen::size()) / scale;
    const Vec2 size(screen.x, screen.y * _height);
    Gui::SetScale(scale);
    Gui::Panel({{0, screen.y - size.y}, size}, "Console", [&] {
        if (Gui::Button({Vec2(Margin), ButtonSize}, "Help")) Service<Console>().Execute("help");
        if (Gui::Button({{size.x - Margin - ButtonSize.x, Margin}, ButtonSize}, "Clear")) _lines.clear();
        DrawLog({{Margin, TitleHeight}, size - Vec2(2 * Margin, TitleHeight + PromptHeight)});
        DrawPrompt();
    });
}

void ConsoleWindow::DrawLog(const Rect& area) {
    if (_framesToFollow > 0) {
        --_framesToFollow;
        // ScrollView takes this as the end and writes a real position back, so it has to be set
        // again in each frame that follows.
        _scroll.y = std::numeric_limits<float>::max();
    }
    Gui::ScrollView(area, _scroll, BarSize, [&] {
        for (const Line& line : _lines) Gui::Label(line.text, ColorOf(line.level));
    });
}

void ConsoleWindow::DrawPrompt() {
    if (!Gui::TextField(_typed) || _typed.empty()) return;
    Log::Info("> {}", _typed);
    // The field is emptied before the command runs; the temporary string lives until Execute
    // returns.
    Service<Console>().Execute(std::exchange(_typed, {}));
}

}  // namespace engine
