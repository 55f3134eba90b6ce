/*
 * Measures rectangles in another transform's space and uses that to scroll a view to a target.
 * ScrollToCeneter finds how far the target lies from the view's middle, and
 * NormalizeScrollDistance turns this into a share of the scrollable length.
 */
#include "tools/canvas/RectTransformExtensions.h"

#include "engine/canvas/widgets/ScrollView.h"

namespace rollcall {

using engine::RectTransform;
using engine::Vec2;

engine::Bounds RectTransformExtensions::TransformBoundsTo(const RectTransform* source,
                                                          const engine::Transform& target) {
    if (!source) return {};
    const auto corners = source->worldCorners();
    // Seeded with a real corner, since a box begun at zero would always take in the target's
    // origin.
    engine::Bounds bounds{target.InverseTransformPoint(corners.front()), engine::Vec3(0)};
    for (const engine::Vec3& corner : corners) bounds.Encapsulate(target.InverseTransformPoint(corner));
    return bounds;
}

bool RectTransformExtensions::Contains(const RectTransform& rect, Vec2 point) {
    // Takes anchoredPosition as the centre: at (100, 50) with size (40, 20) it spans x 80 to 120
    // and y 40 to 60.
    return engine::Rect{rect.anchoredPosition() - rect.size() / 2.0f, rect.size()}.Contains(point);
}

float ScrollRectExtensions::NormalizeScrollDistance(const engine::ScrollView& view, int axis, float distance) {
    const engine::Bounds content = RectTransformExtensions::TransformBoundsTo(&view.content(), view.transform());
    const float hidden = content.size()[axis] - view.rectTransform().size()[axis];
    // Content as long as the view leaves nothing to scroll, hence 0. With content 1000 and view
    // 400, a distance of 150 gives 0.25.
    return hidden == 0 ? 0 : distance / hidden;
}

void ScrollRectExtensions::ScrollToCeneter(engine::ScrollView& view, const RectTransform& target) {
    const float targetY = RectTransformExtensions::TransformBoundsTo(&target, view.transform()).center.y;
    const float distance = NormalizeScrollDistance(view, 1, view.rectTransform().rect().center().y - targetY);
    // A target below the middle gives a positive distance and lowers the position; the clamp stops
    // at the content's ends, so a target near one may stay off centre.
    view.setNormalizedPosition(engine::Math::Clamp01(view.normalizedPosition() - distance));
}

}  // namespace rollcall
