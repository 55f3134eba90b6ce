#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {
class ScrollView;
}

namespace rollcall {

namespace RectTransformExtensions {

// The pivot stays where it is.
inline void SetSize(engine::RectTransform& rect, engine::Vec2 size) {
    rect.setSize(size);
}
inline void SetSize(engine::RectTransform& rect, float width, float height) {
    rect.setSize({width, height});
}
inline void SetSize(engine::RectTransform& rect, float size) {
    rect.setSize({size, size});
}
inline void SetWidth(engine::RectTransform& rect, float size) {
    rect.setSize({size, rect.height()});
}
inline void SetHeight(engine::RectTransform& rect, float size) {
    rect.setSize({rect.width(), size});
}

// The box around the source's corners, in the target's own space; zero without a source.
engine::Bounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target);

// Takes the rectangle as centred on its anchored position, whatever its pivot. The edges count.
bool Contains(const engine::RectTransform& rect, engine::Vec2 point);

}  // namespace RectTransformExtensions

namespace ScrollRectExtensions {

// The distance as a share of how far the content can move along the axis (0 is X, 1 is Y); 0 if it just fits.
float NormalizeScrollDistance(const engine::ScrollView& view, int axis, float distance);
// Scrolls a vertical view so that the target is as near its middle as it can get.
void ScrollToCeneter(engine::ScrollView& view, const engine::RectTransform& target);

}  // namespace ScrollRectExtensions
}  // namespace rollcall
