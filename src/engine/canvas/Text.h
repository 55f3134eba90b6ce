#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/internal/text/TextLayout.h"

namespace engine {

// A label, which shrinks rather than leave its rectangle and by default lets pointers through. It may hold
// <color=#rrggbb>…</color>. Authored, beside a Graphic's fields:
//   "text", "fontSize", "align" (an Alignment), "wrap",
//   "outline" (its width, up to 0.16) and "shadow" (how far it drops), as shares of the font size, in "outlineColor"
class Text final : public Graphic {
public:
    Text() { setRaycastTarget(false); }

    const std::string& text() const { return _text; }
    void setText(std::string text);
    float fontSize() const { return _fontSize; }
    void setFontSize(float size);
    // What it needs at its full font size; one that wraps keeps to the given width.
    Vec2 PreferredSize(float width);
    // The font size after shrinking.
    float fittedFontSize();

    void Draw(Painter& painter) override;
    void Describe(Fields& f) override;

private:
    const TextLayout& LaidOut(float width, float fontSize);

    std::string _text;
    float _fontSize = 48;
    Alignment _align;
    bool _wrap = false;
    float _outline = 0;
    float _shadow = 0;
    Color _outlineColor = Color::Black();

    std::optional<TextLayout> _layout;
    std::optional<float> _layoutWrapWidth;
    std::optional<Vec2> _fittedTo;
    float _fittedFontSize = 0;
};

}  // namespace engine
