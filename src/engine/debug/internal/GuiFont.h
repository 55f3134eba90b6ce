#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/canvas/internal/text/TextLayout.h"

struct ImDrawData;
struct ImDrawList;
struct ImFont;

namespace engine {

class Painter;

// Lends the game's typeface to Dear ImGui glyph by glyph, so that Chinese needs no atlas of thousands baked beforehand.
// The texture coordinates that ImGui is given only name a glyph and a point of it; Paint turns them into real ones.
class GuiFont {
public:
    // Needs ImGui's context.
    GuiFont();

    // Before ImGui is asked to show that text.
    void Learn(std::string_view text);
    // In ImGui's pixels, which run downwards.
    void Write(ImDrawList& list, const TextLayout& layout, Vec2 topLeft, float fontSize, Color color);
    void Paint(const ImDrawData& frame, Painter& painter) const;

private:
    float SlotOf(Glyph& glyph);

    ImFont* _font;
    std::vector<Glyph*> _glyphs;
    std::unordered_map<const Glyph*, size_t> _slots;
};

}  // namespace engine
