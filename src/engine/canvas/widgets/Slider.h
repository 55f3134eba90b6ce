#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

// Shows a value as a bar: "fill" spans that share of its parent's width, and "handle" rides at that share of its own
// parent's. Both may be left out. Also authored: "value", "minValue", "maxValue".
class Slider final : public Component {
public:
    float value() const { return _value; }
    // Clamped to the range.
    void setValue(float value);
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    void setMaxValue(float max);
    float normalizedValue() const { return Math::InverseLerp(_minValue, _maxValue, _value); }

    void Describe(Fields& f) override;

private:
    void OnCreate() override { setValue(_value); }

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    SceneObject* _fill = nullptr;
    SceneObject* _handle = nullptr;
};

}  // namespace engine
