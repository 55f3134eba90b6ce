#include "engine/canvas/CanvasElement.h"

namespace engine {

RectTransform& CanvasElement::rectTransform() const {
    if (!_rectTransform) _rectTransform = &RectTransform::Of(object());
    return *_rectTransform;
}

}  // namespace engine
