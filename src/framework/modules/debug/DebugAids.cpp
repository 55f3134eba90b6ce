/*
 * Implements the on-screen debugging aids: a frame-rate label, a panel toggled by a held gesture,
 * and a list of labels. The frame-rate display updates its average in OnFrame and only formats it
 * in OnGui. The panel's OnFrame starts or stops a countdown, and the countdown does the toggling.
 * The label drawer is a single instance whose reference lives in a service: instance() creates it
 * on demand and OnCreate claims the place.
 */
#include "framework/modules/debug/DebugAids.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace rollcall {
namespace {

constexpr float FrameTimeSmoothing = 0.1f;
constexpr int LinesPerScreen = 35;
constexpr int FingersToToggle = 3;
constexpr float SecondsToToggle = 1;

float FontSize() {
    // A whole number of pixels to a line.
    const int pixels = engine::Screen::height() / LinesPerScreen;
    // The integer division drops the remainder: a height of 1080 gives 30.
    return static_cast<float>(pixels);
}

// From (0, 0), top left, to (1, 1).
engine::Vec2 PlaceOf(FPSDisplay::Align align) {
    // The enumerators run row by row, three to a row, so their order matters here: LowerCenter is
    // 7, column 1 of row 2, which gives (0.5, 1).
    const int index = static_cast<int>(align);
    return engine::Vec2(index % 3, index / 3) / 2.0f;
}

struct TheDrawer {
    engine::Ref<DebugDrawer> drawer;
};

}  // namespace

void FPSDisplay::Describe(engine::Fields& f) {
    f("align", align)("_msec", _msec)("_metrics", _metrics)("_padding", _padding)("_color", _color);
}

void FPSDisplay::OnFrame() {
    // A moving average that starts from 0, so the rate reads high at first: with steady frames of
    // 0.02 s the first step gives 0.002, shown as 500. Unscaled time keeps slow motion out of the
    // figure.
    _deltaTime += (engine::Time::unscaledDeltaTime() - _deltaTime) * FrameTimeSmoothing;
}

std::string FPSDisplay::text() const {
    // The test avoids dividing by zero before the first frame is counted. With both flags set,
    // 0.02 s reads "50 fps | 20.0 ms".
    const std::string fps = fmt::format("{:.0f}{}", _deltaTime > 0 ? 1 / _deltaTime : 0, _metrics ? " fps" : "");
    return _msec ? fmt::format("{} | {:.1f}{}", fps, _deltaTime * 1000, _metrics ? " ms" : "") : fps;
}

engine::Rect FPSDisplay::rect() const {
    const engine::Vec2 screen(engine::Screen::size());
    const engine::Vec2 padding(static_cast<float>(_padding));
    // Only the height depends on the alignment. The rectangle spans the screen's width, and the
    // label's own alignment places the text across it.
    const engine::Vec2 corner(0, (screen.y - FontSize()) * PlaceOf(align).y);
    return {corner + padding, engine::Vec2(screen.x, FontSize()) - 2.0f * padding};
}

void FPSDisplay::OnGui() {
    const engine::Vec2 place = PlaceOf(align);
    engine::Gui::Label(rect(), text(), {.align = {place.x, 1 - place.y}, .fontSize = FontSize(), .color = _color});
}

void DebugPanel::OnStart() {
    _group = object().AddComponent<engine::CanvasGroup>();
    // Hiding goes through the group and leaves the object active, so OnFrame can go on watching
    // for the gesture.
    setShown(false);
}

void DebugPanel::OnFrame() {
    const auto& input = engine::Service<engine::Input>();
    // Exactly three fingers count: a fourth stops the countdown just as lifting one does, unless D
    // is held.
    if (input.touchCount() != FingersToToggle && !input.IsKeyHeld(engine::Key::D))
        _countdownRoutine.Stop();
    else if (!_countdownRoutine.running())
        _countdownRoutine = engine::StartRoutine(this, Countdown());
}

engine::Routine DebugPanel::Countdown() {
    co_await engine::Wait::Seconds(SecondsToToggle);
    setShown(_group->alpha() == 0);
}

void DebugPanel::setShown(bool shown) {
    _group->setAlpha(shown ? 1 : 0);
    _group->setInteractable(shown);
}

DebugDrawer& DebugDrawer::instance() {
    engine::Ref<DebugDrawer>& drawer = engine::Service<TheDrawer>().drawer;
    // The reference is to the service's own slot, which OnCreate fills, so the return below finds
    // the new drawer in it.
    if (!drawer) engine::SceneObject::Create("DebugDrawer")->AddComponent<DebugDrawer>();
    return *drawer;
}

void DebugDrawer::Label(const DebugId& id, std::string label) {
    // A known id has its text replaced where it stands, which keeps the order of the list steady.
    const auto entry = std::ranges::find(_labels, id, &Entry::first);
    if (entry == _labels.end()) {
        _labels.emplace_back(id, std::move(label));
    } else {
        entry->second = std::move(label);
    }
}

void DebugDrawer::Describe(engine::Fields& f) {
    f("_skin", _skin)("_scale", _scale);
}

void DebugDrawer::OnCreate() {
    engine::Ref<DebugDrawer>& drawer = engine::Service<TheDrawer>().drawer;
    // A second drawer removes itself before it can take the slot, so the first one keeps its
    // labels.
    if (drawer) return engine::DestroyComponent(this);
    drawer = this;
    engine::KeepAcrossScenes(object());
}

void DebugDrawer::OnStart() {
    int id = 0;
    for (const char* sample : {"Hello", "World", "1111", "2222", "3333", "4444"}) Label(DebugId(++id), sample);
}

void DebugDrawer::OnGui() {
    engine::Gui::SetSkin(_skin);
    for (const auto& [id, label] : _labels) engine::Gui::Label(label);
}

}  // namespace rollcall
