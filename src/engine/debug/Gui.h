#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Fields;

// A component that draws with the immediate-mode interface, once a frame while it is enabled, over every canvas.
class GuiBehaviour : public Component {
public:
    virtual void OnGui() = 0;

protected:
    // An override calls these.
    void OnEnable() override;
    void OnDisable() override;
};

// The immediate-mode interface for testers' tools; call it only from OnGui. Unlike everywhere else, its rectangles
// count from the top left: of the panel they are in, else of the screen. It takes input with or without a window.
namespace Gui {

using Body = std::function<void()>;

struct LabelStyle {
    Vec2 align{0, 1};  // from (0, 0), bottom left, to (1, 1)
    float fontSize = 13;
    Color color;
};

// How the lines of a panel or list look. Authored as {"label": "#rrggbb", "labelSize": units}.
struct Skin {
    Color label = Color::White();
    // In units; 0 keeps the size of the place it is drawn in.
    float labelSize = 0;

    void Describe(Fields& f);
};

// Pixels per unit for the rest of this OnGui; it starts as 1.
void SetScale(float scale);
// For the rest of this OnGui; it starts as the default.
void SetSkin(const Skin& skin);

// Labels may hold <color=#rrggbb>…</color> and let pointers through.
void Label(const Rect& rect, std::string_view text, const LabelStyle& style);
// The next line of the panel, wrapped; outside a panel, of a list that starts at the top left of the screen. Without a
// colour, in the skin's.
void Label(std::string_view text);
void Label(std::string_view text, Color color);

// A dark box that stops pointers. The title also tells panels apart. All that follows goes inside one.
void Panel(const Rect& rect, std::string_view title, const Body& body);
// Always shows its vertical bar. `position` is how far it is scrolled, and may be set; a huge one shows the end.
void ScrollView(const Rect& rect, Vec2& position, float barSize, const Body& body);

// Controls side by side; the buttons share the room that the others leave. A width of 0 takes all there is.
void Row(float width, const Body& body);
// Controls one below the other, on a lighter ground.
void Box(float width, const Body& body);

// True in the frame in which it is clicked.
bool Button(std::string_view label);
bool Button(const Rect& rect, std::string_view label);
// True when Enter is pressed in it. With a width of 0 it shares the room like a button.
bool TextField(std::string& text, float width = 0);

// Where the button with that label was in the last frame, in screen pixels from the bottom left; for tests and bots.
std::optional<Rect> FindButton(std::string_view label);

}  // namespace Gui
}  // namespace engine
