/*
 * Drives the immediate-mode interface frame by frame. Run gives ImGui the screen size, the time
 * and the input, clears the shared Frame, calls OnGui on the active behaviours and renders.
 * GuiSurface, on a canvas of its own, then has GuiFont paint the result, and catches pointers by
 * the panels noted in that Frame, which stay until the next Run.
 */
#include "engine/debug/internal/GuiSystem.h"

#include <limits>

#include <imgui.h>

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/core/Error.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_Enter, Key::Enter},     {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Delete, Key::Delete},   {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},         {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right}};

// Shows the interface, and keeps pointers on its panels from the game.
class GuiSurface final : public CanvasElement {
public:
    void Draw(Painter& painter) override {
        if (const ImDrawData* frame = ImGui::GetDrawData()) Service<GuiSystem>().font.Paint(*frame, painter);
    }
    bool Catches(Vec2 point) const override {
        return std::ranges::any_of(Service<GuiSystem>().frame.panels,
                                   [&](const Rect& panel) { return panel.Contains(point); });
    }
};

}  // namespace

void GuiBehaviour::OnEnable() {
    Service<GuiSystem>().Add(*this);
}

void GuiBehaviour::OnDisable() {
    Service<GuiSystem>().Remove(*this);
}

GuiSystem::GuiSystem() : _context(ImGui::CreateContext(), ImGui::DestroyContext) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Lets one draw list hold more vertices than a 16-bit index can reach; GuiFont::Paint adds the
    // VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // ImGui looks keys up in KeysDown through this map, so FeedKeys can store them under the
    // engine's own key numbers.
    for (const auto& [theirs, ours] : EditingKeys) io.KeyMap[theirs] = static_cast<int>(ours);

    SceneObject* surface = SceneObject::Create("Debug interface");
    KeepAcrossScenes(*surface);
    surface->AddComponent<Canvas>()->setSortingOrder(std::numeric_limits<int>::max());
    surface->AddComponent<GuiSurface>();
    Engine::Current().On(Step::TesterTools, [this] { Run(); });
}

void GuiSystem::Remove(GuiBehaviour& behaviour) {
    // References whose behaviour is gone are dropped along with it.
    std::erase_if(_behaviours, [&](const Ref<GuiBehaviour>& listed) { return !listed || listed.get() == &behaviour; });
}

// ImGui sees only the state at each frame, so the press and the release of a quick tap must take a frame each.
void GuiSystem::FeedPointer() {
    const Input& input = Service<Input>();
    ImGuiIO& io = ImGui::GetIO();
    _pointerEvents.insert(_pointerEvents.end(), input.pointerEvents().begin(), input.pointerEvents().end());
    io.MouseWheel = input.scroll();
    while (!_pointerEvents.empty()) {
        const PointerEvent event = _pointerEvents.front();
        _pointerEvents.pop_front();
        io.MousePos = {event.position.x, io.DisplaySize.y - event.position.y};
        // Moves are used up until a press, release or cancel ends the frame's share. A Down, Move
        // and Up that arrive together take two frames: the first stops at the Down, the second at
        // the Up.
        if (event.action == PointerEvent::Action::Move) continue;
        // ImGui takes this position as no pointer at all, so the release clicks nothing.
        if (event.action == PointerEvent::Action::Cancel) io.MousePos = {-FLT_MAX, -FLT_MAX};
        io.MouseDown[0] = event.action == PointerEvent::Action::Down;
        break;
    }
}

void GuiSystem::FeedKeys() {
    const Input& input = Service<Input>();
    ImGuiIO& io = ImGui::GetIO();
    for (const auto& [theirs, ours] : EditingKeys) {
        // A key pressed and let go within one frame still counts as down for that frame.
        io.KeysDown[io.KeyMap[theirs]] = input.IsKeyHeld(ours) || input.WasKeyPressed(ours);
    }
    font.Learn(input.text());
    io.AddInputCharactersUTF8(input.text().c_str());
}

void GuiSystem::Run() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // ImGui needs a time step above zero.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), std::numeric_limits<float>::epsilon());
    FeedPointer();
    FeedKeys();

    frame = {};
    ImGui::NewFrame();
    // A copy: a button may enable or disable behaviours.
    for (const Ref<GuiBehaviour>& behaviour : std::vector(_behaviours)) {
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        // Set for each behaviour, so that the scale and skin of one do not carry over to the next.
        Gui::SetScale(1);
        Gui::SetSkin({});
        Guarded([&] { behaviour->OnGui(); });
    }
    ImGui::Render();
}

}  // namespace engine
