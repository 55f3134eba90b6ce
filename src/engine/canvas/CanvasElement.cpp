/*
 * Looks up an element's RectTransform once and keeps the pointer, and ties a Graphic's authored
 * names to its fields.
 */
#include "engine/canvas/CanvasElement.h"

#include "engine/assets/Fields.h"

namespace engine {

RectTransform& CanvasElement::rectTransform() const {
    if (!_rectTransform) _rectTransform = &RectTransform::Of(object());
    return *_rectTransform;
}

void Graphic::Describe(Fields& f) {
    f("color", _color)("raycastTarget", _raycastTarget);
}

}  // namespace engine
