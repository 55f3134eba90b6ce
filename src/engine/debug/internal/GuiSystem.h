#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/debug/Gui.h"
#include "engine/debug/internal/GuiFont.h"
#include "engine/input/Input.h"

struct ImGuiContext;

namespace engine {

// The service behind Gui: it feeds Dear ImGui the input, runs the behaviours, and shows the result on a canvas of its
// own above all others. The first enabled GuiBehaviour starts it.
class GuiSystem {
    // First, since the font needs it.
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;

public:
    // What the calls of one frame share.
    struct Frame {
        float scale = 1;
        float nextLooseLine = 0;
        int controls = 0;
        std::vector<Rect> panels;
        std::map<std::string, Rect, std::less<>> buttons;
    };
    struct Row {
        int sharing = 0;
        float taken = 0;
        float share = 0;
        bool started = false;
    };

    GuiSystem();

    void Add(GuiBehaviour& behaviour) { _behaviours.emplace_back(&behaviour); }
    void Remove(GuiBehaviour& behaviour);

    GuiFont font;
    Frame frame;
    Gui::Skin skin;
    std::optional<Row> row;
    float boxWidth = 0;

private:
    void Run();
    void FeedPointer();
    void FeedKeys();

    std::vector<Ref<GuiBehaviour>> _behaviours;
    std::deque<PointerEvent> _pointerEvents;
};

}  // namespace engine
