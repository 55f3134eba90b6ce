/*
 * Lays out a text once, in units of its font size, and scales that layout for bounds and drawing
 * alike. The layout is built on first use and kept until setText drops it, so a change of colour
 * costs no new layout.
 */
#include "engine/canvas/Text3D.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/internal/draw/WorldTextBatch.h"
#include "engine/canvas/internal/text/Font.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A renderer's material means nothing to lettering, so its fields are not offered.
void Text3D::Describe(Fields& f) {
    f("text", _text)("color", _color)("fontSize", _fontSize)("maxWidth", _maxWidth);
    f("outline", _outline)("outlineColor", _outlineColor);
}

void Text3D::setText(std::string text) {
    _text = std::move(text);
    _layout.reset();
}

const TextLayout& Text3D::layout() const {
    if (!_layout) _layout = TextLayout::Of(Service<Font>(), _text, 0.5f);
    return *_layout;
}

float Text3D::fittedFontSize() const {
    const float width = layout().size.x + 2 * _outline;
    // The outline counts on both sides: a layout 4.8 wide with an outline of 0.1 needs 5 font
    // sizes, so a maxWidth of 2.5 allows a size of 0.5 at most.
    return _maxWidth && width * _fontSize > *_maxWidth ? *_maxWidth / width : _fontSize;
}

Bounds Text3D::bounds() const {
    const Vec2 extents = (layout().size * 0.5f + Vec2(_outline, 0)) * fittedFontSize();
    return Bounds{{}, {extents, 0}}.Transformed(transform().localToWorld());
}

void Text3D::Submit(DrawList& list) const {
    if (_text.empty() || _color.a <= 0) return;
    const float size = fittedFontSize();
    // Moves the layout's top left corner up and to the left by half its size, which centres the
    // text on the object.
    const Mat4 place = Math::Compose({layout().size * Vec2(-0.5f, 0.5f) * size, 0}, {}, Vec3(size));
    list.Batch<WorldTextBatch>().Add(
        {&layout(), transform().localToWorld() * place, _color, _outlineColor, std::min(_outline, Font::MaxOutline)});
}

}  // namespace engine
