#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Colours along a line from 0 to 1. Authored as a list of colours, evenly spread, or of [position, colour] in order.
struct Gradient {
    struct Key {
        float position = 0;
        Color color;
    };
    std::vector<Key> keys;

    // White without keys.
    Color Evaluate(float position) const;
};

template <>
struct FieldCodec<Gradient> {
    static void Read(Gradient& gradient, const FieldSource& source);
};

// Tints the Image on its object from bottom to top. Authored: "gradient", and "horizontal" for left to right.
class GradientEffect final : public Component {
public:
    const Gradient& gradient() const { return _gradient; }
    void setGradient(Gradient gradient) { _gradient = std::move(gradient); }
    bool horizontal() const { return _horizontal; }

    void Describe(Fields& f) override;

private:
    Gradient _gradient;
    bool _horizontal = false;
};

}  // namespace engine
