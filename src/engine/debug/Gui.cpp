/*
 * Turns the Gui calls into Dear ImGui windows, items and draw commands, converting units to pixels
 * on the way. The state they share, such as the scale, the skin, the open row and the box width,
 * lives in GuiSystem; Row and Box put their own in place for their body and restore the outer one
 * afterwards. NextControl gives flowing controls their width, NextId keeps ids apart, and text
 * goes through GuiFont so that its glyphs are known before ImGui draws it.
 */
#include "engine/debug/Gui.h"

#include <utility>

#include <fmt/core.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/internal/text/Font.h"
#include "engine/core/Error.h"
#include "engine/debug/internal/GuiSystem.h"

namespace engine::Gui {
namespace {

// In units.
constexpr float LineFontSize = 11;
constexpr float TitleHeight = 25;
constexpr float Gap = 4;

// In pixels. ImGui rounds a scroll position through an int.
constexpr float FurthestScroll = 1e7f;

GuiSystem& System() {
    return Service<GuiSystem>();
}

ImVec2 Pixels(Vec2 units) {
    return {units.x * System().frame.scale, units.y * System().frame.scale};
}

// ImGui falls back to a window of its own when none has been begun, so meeting that one means that
// no Panel is open.
bool InPanel() {
    return !ImGui::GetCurrentWindowRead()->IsFallbackWindow;
}

// ImGui counts from the top and the engine from the bottom: on a display 600 high, a box 20 high
// with its top at 100 has its lower edge at 480.
Rect OnScreen(ImVec2 topLeft, ImVec2 size) {
    return {{topLeft.x, ImGui::GetIO().DisplaySize.y - topLeft.y - size.y}, {size.x, size.y}};
}

// An exception must not skip the call that closes what the body stands in.
void Run(const Body& body) {
    Guarded(body);
}

// Inside a Box ImGui's own answer would reach past the right padding, since Indent moves only the
// left edge.
float RoomLeft() {
    return System().boxWidth > 0 ? System().boxWidth : ImGui::GetContentRegionAvail().x;
}

// Moves to the next control's place and returns its width in pixels.
float NextControl(float width) {
    const float fixed = width * System().frame.scale;
    auto& row = System().row;
    // Outside a row, a control without a width takes all the room left.
    if (!row) return fixed > 0 ? fixed : RoomLeft();
    if (std::exchange(row->started, true)) {
        ImGui::SameLine();
        row->taken += ImGui::GetStyle().ItemSpacing.x;
    }
    row->taken += fixed;
    if (fixed <= 0) ++row->sharing;
    // The share was worked out at the end of this row in the frame before, so it is 0 when the row
    // is first drawn.
    return fixed > 0 ? fixed : row->share;
}

// Labels may repeat, so controls are told apart by their order.
int NextId() {
    // Panel starts the count again, so what one panel shows does not change the ids in another.
    return ++System().frame.controls;
}

bool ButtonOfSize(std::string_view label, ImVec2 size) {
    System().font.Learn(label);
    ImGui::PushID(NextId());
    const bool clicked = ImGui::Button(std::string(label).c_str(), size);
    ImGui::PopID();
    // emplace keeps the first entry, so of two buttons with the same label FindButton reports the
    // one drawn first.
    System().frame.buttons.emplace(label, OnScreen(ImGui::GetItemRectMin(), ImGui::GetItemRectSize()));
    return clicked;
}

}  // namespace

void SetScale(float scale) {
    System().frame.scale = scale;
    // The style starts from the defaults each time, because ScaleAllSizes multiplies what it finds
    // and a second call would scale the sizes twice.
    ImGuiStyle& style = ImGui::GetStyle() = ImGuiStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.WindowRounding = style.FrameRounding = Gap;
    style.FramePadding = {Gap, Gap + 2};
    style.ItemSpacing = {Gap, Gap};
    style.Colors[ImGuiCol_WindowBg] = {0.07f, 0.08f, 0.16f, 0.92f};
    style.Colors[ImGuiCol_Button] = {0.2f, 0.4f, 0.75f, 1};
    style.ScaleAllSizes(scale);
    ImGui::GetIO().FontGlobalScale = std::max(scale, 0.01f);
    // This makes ImGui work out the font size again, so that the new scale counts in the middle of
    // a frame.
    ImGui::SetCurrentFont(ImGui::GetFont());
}

void Skin::Describe(Fields& f) {
    f("label", label)("labelSize", labelSize);
}

void SetSkin(const Skin& skin) {
    System().skin = skin;
}

void Label(const Rect& rect, std::string_view text, const LabelStyle& style) {
    const TextLayout layout = TextLayout::Of(Service<Font>(), text, style.align.x);
    // align.y counts upwards and the rect downwards, hence 1 - align.y: text 20 high in a rect 100
    // high starts at 80 for 0 and at the top for 1.
    const Vec2 topLeft = rect.min + (rect.size - layout.size * style.fontSize) * Vec2(style.align.x, 1 - style.align.y);
    const ImVec2 origin = InPanel() ? ImGui::GetWindowPos() : ImVec2();
    const float scale = System().frame.scale;
    System().font.Write(InPanel() ? *ImGui::GetWindowDrawList() : *ImGui::GetForegroundDrawList(), layout,
                        Vec2(origin.x, origin.y) + topLeft * scale, style.fontSize * scale, style.color);
}

void Label(std::string_view text) {
    Label(text, System().skin.label);
}

void Label(std::string_view text, Color color) {
    GuiSystem& system = System();
    const float size = system.skin.labelSize;
    if (!InPanel()) {
        LabelStyle style{.color = color};
        if (size > 0) style.fontSize = size;
        // The rect has no size, but with the default align of (0, 1) the text hangs down from its
        // corner.
        Label({{Gap, system.frame.nextLooseLine}, {}}, text, style);
        system.frame.nextLooseLine += TextLayout::Of(Service<Font>(), text, 0).size.y * style.fontSize;
        return;
    }
    const float fontSize = (size > 0 ? size : LineFontSize) * system.frame.scale;
    const float width = NextControl(0);
    // The layout is measured in multiples of the font size: 330 pixels at a size of 11 wrap at 30.
    const TextLayout layout = TextLayout::Of(Service<Font>(), text, 0, width / fontSize);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // The room is taken even when the text is out of view, so the scroll range stays right while
    // only visible lines are written.
    ImGui::Dummy({width, layout.size.y * fontSize});
    if (ImGui::IsItemVisible()) system.font.Write(*ImGui::GetWindowDrawList(), layout, {at.x, at.y}, fontSize, color);
}

void Panel(const Rect& rect, std::string_view title, const Body& body) {
    System().frame.panels.push_back(OnScreen(Pixels(rect.min), Pixels(rect.size)));
    System().frame.controls = 0;
    ImGui::SetNextWindowPos(Pixels(rect.min));
    ImGui::SetNextWindowSize(Pixels(rect.size));
    // ImGui knows a window by its name, so two panels with the same title in one frame would fill
    // the same window.
    ImGui::Begin(("Panel " + std::string(title)).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
    Label({{}, {rect.size.x, TitleHeight}}, title, {.align = {0.5f, 0.5f}});
    ImGui::SetCursorPos(Pixels({0, TitleHeight}));
    Run(body);
    ImGui::End();
}

void ScrollView(const Rect& rect, Vec2& position, float barSize, const Body& body) {
    const float scale = System().frame.scale;
    ImGui::SetCursorPos(Pixels(rect.min));
    // BeginChild reads the bar size, so it is pushed before and popped right after, and the body
    // does not inherit it.
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, barSize * scale);
    ImGui::BeginChild(static_cast<ImGuiID>(NextId()), Pixels(rect.size), false,
                      ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::PopStyleVar();
    float& reported = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("reported"));
    // A position that differs from the one last reported was set by the caller; an equal one
    // leaves the user's own scrolling alone. SetScrollY takes effect a frame later, so until then
    // the old position is read back.
    if (position.y != reported) ImGui::SetScrollY(std::min(position.y * scale, FurthestScroll));
    position = Vec2(ImGui::GetScrollX(), ImGui::GetScrollY()) / scale;
    // Written before the body runs, since the reference holds only until something new is stored
    // for this window, as a Row does.
    reported = position.y;
    Run(body);
    ImGui::EndChild();
}

// A row learns what it holds as it is drawn, so it shares out its room by what it held in the frame before.
void Row(float width, const Body& body) {
    const float room = width > 0 ? std::min(width * System().frame.scale, RoomLeft()) : RoomLeft();
    const ImGuiID id = ImGui::GetID(fmt::format("row {}", NextId()).c_str());
    const auto outer = std::exchange(System().row, GuiSystem::Row{.share = ImGui::GetStateStorage()->GetFloat(id)});
    Run(body);
    const GuiSystem::Row row = *std::exchange(System().row, outer);
    // A row 300 wide with one control of 90, two without a width and two gaps of 5 has 200 left,
    // so those two get 100 each in the next frame. The lower bound of 1 avoids a division by zero
    // when none shares.
    ImGui::GetStateStorage()->SetFloat(id, (room - row.taken) / static_cast<float>(std::max(row.sharing, 1)));
}

void Box(float width, const Body& body) {
    const float room = width > 0 ? std::min(width * System().frame.scale, RoomLeft()) : RoomLeft();
    const float padding = Gap * System().frame.scale;
    const ImVec2 top = ImGui::GetCursorScreenPos();
    ImDrawList* list = ImGui::GetWindowDrawList();
    // The ground goes underneath, but its height is only known afterwards.
    ImDrawListSplitter layers;
    layers.Split(list, 2);
    // The contents go to channel 1 and the ground to channel 0, which Merge puts underneath.
    layers.SetCurrentChannel(list, 1);
    // An item without height still moves the cursor on by the item spacing, which pads the top of
    // the box; the one at the end sets off what follows.
    ImGui::Dummy({room, 0});
    ImGui::Indent(padding);
    const float outer = std::exchange(System().boxWidth, room - 2 * padding);
    Run(body);
    System().boxWidth = outer;
    ImGui::Unindent(padding);
    layers.SetCurrentChannel(list, 0);
    list->AddRectFilled(top, {top.x + room, ImGui::GetCursorScreenPos().y}, ImColor(1.0f, 1.0f, 1.0f, 0.1f), padding);
    layers.Merge(list);
    ImGui::Dummy({room, 0});
}

bool Button(std::string_view label) {
    return ButtonOfSize(label, {NextControl(0), 0});
}

bool Button(const Rect& rect, std::string_view label) {
    // The cursor is put back afterwards, so a button placed by its rect does not move the controls
    // that flow.
    const ImVec2 cursor = ImGui::GetCursorPos();
    ImGui::SetCursorPos(Pixels(rect.min));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2());
    const bool clicked = ButtonOfSize(label, Pixels(rect.size));
    ImGui::PopStyleVar();
    ImGui::SetCursorPos(cursor);
    return clicked;
}

bool TextField(std::string& text, float width) {
    System().font.Learn(text);
    ImGui::SetNextItemWidth(NextControl(width));
    ImGui::PushID(NextId());
    // ImGui edits the string's own buffer. When the length changes it calls this, which resizes
    // the string and hands back the buffer, as that may have moved.
    const auto resize = [](ImGuiInputTextCallbackData* data) {
        auto& edited = *static_cast<std::string*>(data->UserData);
        edited.resize(data->BufTextLen);
        data->Buf = edited.data();
        return 0;
    };
    ImGui::InputText("##", text.data(), text.capacity() + 1, ImGuiInputTextFlags_CallbackResize, resize, &text);
    // Editing also ends with a click elsewhere, so the key is checked as well.
    const bool entered = ImGui::IsItemDeactivated() && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter));
    // -1 means the item just drawn: the field keeps the keyboard for the next entry.
    if (entered) ImGui::SetKeyboardFocusHere(-1);
    ImGui::PopID();
    return entered;
}

std::optional<Rect> FindButton(std::string_view label) {
    const auto* system = FindService<GuiSystem>();
    if (!system) return {};
    const auto found = system->frame.buttons.find(label);
    return found == system->frame.buttons.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace engine::Gui
