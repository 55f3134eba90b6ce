/*
 * Reads gradients from content and finds the colour at a position from the keys on either side.
 * Evaluate uses a binary search, so it depends on the rising order that Read checks.
 */
#include "engine/canvas/GradientEffect.h"

#include "engine/assets/Fields.h"

namespace engine {

Color Gradient::Evaluate(float position) const {
    if (keys.empty()) return Color::White();
    // The first key beyond the position. Where keys share a position the last of them counts,
    // which makes a hard edge, and the two keys blended below are never at the same place.
    const auto next = std::ranges::upper_bound(keys, position, {}, &Key::position);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const Key& last = *std::prev(next);
    return Math::Lerp(last.color, next->color, Math::InverseLerp(last.position, next->position, position));
}

void FieldCodec<Gradient>::Read(Gradient& gradient, const FieldSource& source) {
    source.Expect(source.json().isArray(), "a list of colours");
    const size_t count = source.json().size();
    gradient.keys.assign(count, {});
    for (size_t i = 0; i < count; ++i) {
        Gradient::Key& key = gradient.keys[i];
        const FieldSource item = source[i];
        if (item.json().isArray() && item.json().size() == 2) {
            FieldCodec<float>::Read(key.position, item[0]);
            FieldCodec<Color>::Read(key.color, item[1]);
        } else {
            // Plain colours spread evenly: three land at 0, 0.5 and 1.
            key.position = Math::InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(i));
            FieldCodec<Color>::Read(key.color, item);
        }
    }
    source.Expect(std::ranges::is_sorted(gradient.keys, {}, &Gradient::Key::position), "positions in rising order");
}

void GradientEffect::Describe(Fields& f) {
    f("gradient", _gradient)("horizontal", _horizontal);
}

}  // namespace engine
