#pragma once

#include "engine/canvas/internal/text/TextLayout.h"
#include "engine/render/Renderer.h"

namespace engine {

// Flat lettering in the world, centred on its object and read by someone looking along its Z. Authored:
//   "text", "color", "fontSize" (in world units; numerals are 0.7 of it high), "maxWidth" (it shrinks to fit),
//   "outline" (its width as a share of the font size, up to 0.16), "outlineColor"
class Text3D final : public Renderer {
public:
    const std::string& text() const { return _text; }
    void setText(std::string text);
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void setAlpha(float alpha) { _color.a = alpha; }

    Bounds bounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& f) override;

private:
    const TextLayout& layout() const;
    float fittedFontSize() const;

    std::string _text;
    Color _color;
    float _fontSize = 1;
    std::optional<float> _maxWidth;
    float _outline = 0.1f;
    Color _outlineColor{0.15f, 0.17f, 0.35f, 1};
    mutable std::optional<TextLayout> _layout;
};

}  // namespace engine
