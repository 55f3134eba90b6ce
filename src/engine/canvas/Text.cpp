#include "engine/canvas/Text.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/internal/draw/Painter.h"
#include "engine/canvas/internal/text/Font.h"

namespace engine {
namespace {

// A text that wraps is tried at ever smaller sizes, since each size breaks its lines differently.
constexpr float ShrinkStep = 0.95f;
constexpr int MostShrinkSteps = 30;

}  // namespace

void Text::Describe(Fields& f) {
    Graphic::Describe(f);
    f("text", _text)("fontSize", _fontSize)("align", _align)("wrap", _wrap);
    f("outline", _outline)("shadow", _shadow)("outlineColor", _outlineColor);
}

void Text::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _layout.reset();
    _fittedTo.reset();
}

void Text::setFontSize(float size) {
    _fontSize = size;
    _fittedTo.reset();
}

const TextLayout& Text::LaidOut(float width, float fontSize) {
    // With a little slack, or rounding would wrap a text that was given exactly the width it asked for.
    const auto wrapWidth = _wrap ? std::optional(width / fontSize - 2 * _outline + 0.001f) : std::nullopt;
    if (!_layout || wrapWidth != _layoutWrapWidth) {
        _layout = TextLayout::Of(Service<Font>(), _text, _align.at.x, wrapWidth);
        _layoutWrapWidth = wrapWidth;
    }
    return *_layout;
}

Vec2 Text::PreferredSize(float width) {
    // Never quite 0, which a layout would take for a wish to fill it.
    return glm::max((LaidOut(width, _fontSize).size + Vec2(2 * _outline, 0)) * _fontSize, 1.0f);
}

float Text::fittedFontSize() {
    const Vec2 room = glm::max(rectTransform().size(), 0.0f);
    if (_fittedTo == room) return _fittedFontSize;
    const auto largestFor = [&](float fontSize) {
        const Vec2 fit = room / glm::max(LaidOut(room.x, fontSize).size + Vec2(2 * _outline, 0), 0.01f);
        return std::min(fit.x, fit.y);
    };
    float size = _fontSize;
    for (int i = 0; _wrap && i < MostShrinkSteps && largestFor(size) < size * 0.999f; ++i) size *= ShrinkStep;
    _fittedTo = room;
    return _fittedFontSize = std::min(size, largestFor(size));
}

void Text::Draw(Painter& painter) {
    if (_text.empty() || alpha() <= 0) return;
    const float size = fittedFontSize();
    if (size <= 0) return;
    const float outline = std::min(_outline, Font::MaxOutline);
    const Rect rect = Margins{outline * size, 0, outline * size, 0}.Inset(rectTransform().rect());
    const TextLayout& layout = LaidOut(rectTransform().width(), size);
    const Vec2 topLeft = rect.min + (rect.size - layout.size * size) * _align.at + Vec2(0, layout.size.y * size);

    // All outlines go under all faces, so that none bites into its neighbour.
    const auto paint = [&](float thickening, float drop, std::optional<Color> plain) {
        const Painter::Ramp ramp = painter.GlyphRamp(size, thickening);
        for (const TextLayout::Letter& letter : layout.letters) {
            const Rect texels = painter.atlas().Find(*letter.glyph);
            if (texels.size.x == 0) continue;
            Color tint = plain.value_or(letter.color.value_or(color()));
            if (plain || letter.color) tint.a *= alpha();
            const Rect& box = letter.glyph->box;
            painter.Add({{topLeft + (letter.pen + box.min - Vec2(0, drop)) * size, box.size * size}, texels, tint},
                        ramp);
        }
    };
    if (_shadow > 0) paint(outline, _shadow, _outlineColor);
    if (outline > 0) paint(outline, 0, _outlineColor);
    paint(0, 0, std::nullopt);
}

}  // namespace engine
