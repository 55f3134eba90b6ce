/*
 * Keeps the value within its limits and shows it by moving the anchors of the fill and the handle.
 */
#include "engine/canvas/widgets/Slider.h"

#include "engine/assets/Fields.h"

namespace engine {

void Slider::Describe(Fields& f) {
    f("value", _value)("minValue", _minValue)("maxValue", _maxValue)("fill", _fill)("handle", _handle);
}

void Slider::setMaxValue(float max) {
    _maxValue = max;
    // Clamps the value again, so 80 falls to 50 with the maximum, and moves the parts, whose place
    // depends on the maximum.
    setValue(_value);
}

void Slider::setValue(float value) {
    _value = Math::Clamp(value, _minValue, _maxValue);
    const auto span = [](SceneObject& part, float from, float to) {
        RectTransform& rect = RectTransform::Of(part);
        if (rect.anchorMin().x != from) rect.setAnchorMin({from, rect.anchorMin().y});
        if (rect.anchorMax().x != to) rect.setAnchorMax({to, rect.anchorMax().y});
    };
    if (_fill) span(*_fill, 0, normalizedValue());
    if (_handle) span(*_handle, normalizedValue(), normalizedValue());
}

}  // namespace engine
