#include "engine/debug/internal/GuiFont.h"

#include <imgui.h>

#include "engine/Engine.h"
#include "engine/canvas/internal/draw/Painter.h"
#include "engine/canvas/internal/text/Font.h"

namespace engine {
namespace {

// Glyph n spans u from 2n to 2n + 1, and v from 0 at its bottom to 1. Plain colour has a negative u.
constexpr float SlotWidth = 2;
constexpr float PlainColor = -1;

Polygon::Corner CornerOf(const ImDrawVert& vertex, float screenHeight) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {
        {vertex.pos.x, screenHeight - vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

}  // namespace

GuiFont::GuiFont() {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fonts.Flags |= ImFontAtlasFlags_NoBakedLines | ImFontAtlasFlags_NoMouseCursors;
    _font = fonts.AddFontDefault();
    fonts.Build();
    fonts.TexUvWhitePixel = {PlainColor, 0};
    // The built-in glyphs make way for ours, and so must every pointer into them: the next build of the lookup table
    // would read the stale fallback glyph and clear a flag in the freed memory.
    _font->Glyphs.clear();
    _font->IndexLookup.clear();
    _font->IndexAdvanceX.clear();
    _font->FallbackGlyph = nullptr;
    _font->FallbackChar = '?';
    Learn("?. ");
}

float GuiFont::SlotOf(Glyph& glyph) {
    const auto [entry, isNew] = _slots.try_emplace(&glyph, _glyphs.size());
    const float u = static_cast<float>(entry->second) * SlotWidth;
    if (!isNew) return u;
    _glyphs.push_back(&glyph);
    Service<Font>().Paint(glyph);
    if (glyph.character > IM_UNICODE_CODEPOINT_MAX) return u;

    // ImGui's font size is the height of a line.
    const float em = _font->FontSize / Font::LineHeight;
    const Vec2 min = glyph.box.min * em, max = glyph.box.max() * em;
    const float baseline = Font::Baseline * em;
    _font->AddGlyph(nullptr, static_cast<ImWchar>(glyph.character), min.x, baseline - max.y, max.x, baseline - min.y, u,
                    1, u + 1, 0, glyph.advance * em);
    _font->BuildLookupTable();
    return u;
}

void GuiFont::Learn(std::string_view text) {
    for (const TextLayout::Letter& letter : TextLayout::Of(Service<Font>(), text, 0).letters) SlotOf(*letter.glyph);
}

void GuiFont::Write(ImDrawList& list, const TextLayout& layout, Vec2 topLeft, float fontSize, Color color) {
    for (const TextLayout::Letter& letter : layout.letters) {
        const float u = SlotOf(*letter.glyph);
        const Vec2 min = topLeft + (letter.pen + letter.glyph->box.min) * Vec2(fontSize, -fontSize);
        const Vec2 max = min + letter.glyph->box.size * Vec2(fontSize, -fontSize);
        const Color tint = letter.color.value_or(color);
        list.PrimReserve(6, 4);
        list.PrimRectUV({min.x, max.y}, {max.x, min.y}, {u, 1}, {u + 1, 0}, ImColor(tint.r, tint.g, tint.b, color.a));
    }
}

void GuiFont::Paint(const ImDrawData& frame, Painter& painter) const {
    const float height = frame.DisplaySize.y;
    const auto paintTriangle = [&](Polygon triangle) {
        const auto corners = triangle.corners();
        if (corners[0].uv.x < PlainColor / 2) {
            for (Polygon::Corner& corner : corners) corner.uv = painter.atlas().white().min;
            return painter.Add(triangle);
        }
        const auto slot = static_cast<size_t>(corners[0].uv.x / SlotWidth + 0.25f);
        Glyph& glyph = *_glyphs.at(slot);
        const Rect texels = painter.atlas().Find(glyph);
        // The first and third corners of both of a glyph's triangles lie across from each other.
        const float rise = corners[2].uv.y - corners[0].uv.y;
        if (texels.size.x == 0 || rise == 0) return;
        const float fontSize = (corners[2].position.y - corners[0].position.y) / rise / glyph.box.size.y;
        for (Polygon::Corner& corner : corners) {
            corner.uv = texels.min + texels.size * (corner.uv - Vec2(static_cast<float>(slot) * SlotWidth, 0));
        }
        painter.Add(triangle, painter.GlyphRamp(fontSize, 0));
    };

    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            painter.Begin({}, {.clip = Rect{{clip.x, height - clip.w}, {clip.z - clip.x, clip.w - clip.y}}});
            const auto corner = [&](unsigned i) {
                return CornerOf(list->VtxBuffer.Data[command.VtxOffset + list->IdxBuffer.Data[command.IdxOffset + i]],
                                height);
            };
            for (unsigned i = 0; i < command.ElemCount; i += 3)
                paintTriangle({corner(i), corner(i + 1), corner(i + 2)});
        }
    }
}

}  // namespace engine
