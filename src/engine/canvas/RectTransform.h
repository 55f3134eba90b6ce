#pragma once

#include <array>
#include <optional>

#include "engine/assets/FieldCodec.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Authored as two numbers, or as "center", "top",
// "bottom", "left", "right", "top-left", "top-right", "bottom-left" or "bottom-right".
struct Alignment {
    Vec2 at{0.5f, 0.5f};
};

// The part of its parent that a rectangle hangs on. Authored as an Alignment, as [minX, minY, maxX, maxY], or as
// "stretch", "stretch-x", "stretch-y" or, along one edge, "stretch-top", "stretch-bottom", "stretch-left" or
// "stretch-right".
struct Anchors {
    Vec2 min, max;
};

// Room kept along the edges. Authored as one number, [x, y] or [left, top, right, bottom].
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 lower() const { return {left, bottom}; }
    Vec2 upper() const { return {right, top}; }
    Vec2 total() const { return lower() + upper(); }
    Rect Inset(const Rect& rect) const { return {rect.min + lower(), rect.size - total()}; }
};

template <>
struct FieldCodec<Alignment> {
    static void Read(Alignment& value, const FieldSource& source);
};
template <>
struct FieldCodec<Anchors> {
    static void Read(Anchors& value, const FieldSource& source);
};
template <>
struct FieldCodec<Margins> {
    static void Read(Margins& value, const FieldSource& source);
};

// An object's rectangle on a canvas. The object's "position" is that of the pivot, counted from the anchor.
//   "size"     added to the size that the anchors span
//   "anchor"   if left out: centred, and stretched along each axis whose size is 0
//   "pivot"    the point that is placed, and that it turns and scales about; the centre if left out
//   "margins"  kept from the parent's edges, along the stretched axes
// An object without one fills its parent, so it is only authored to say something else or to be referred to.
class RectTransform final : public Component {
public:
    // The object's rectangle, added if it has none.
    static RectTransform& Of(SceneObject& object);

    // In its own space, where the pivot is the origin.
    Rect rect() const;
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    // The pivot stays where it is.
    void setSize(Vec2 size);

    Vec2 anchoredPosition() const { return Vec2(transform().anchoredPosition()); }
    void setAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return _sizeDelta; }
    void setSizeDelta(Vec2 sizeDelta);
    Vec2 pivot() const { return _pivot.at; }

    Vec2 anchorMin() const { return anchors().min; }
    Vec2 anchorMax() const { return anchors().max; }
    void setAnchorMin(Vec2 min);
    void setAnchorMax(Vec2 max);

    // From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);

    // World units are screen pixels. Clockwise from the bottom left.
    std::array<Vec3, 4> worldCorners() const;
    // The upright box around the corners.
    Rect screenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // For canvases and layouts: this size holds instead of the authored one.
    void Drive(Vec2 size);
    // For a layout that sizes itself: sets the size along the axes given, unless it is driven.
    void Fit(std::optional<float> width, std::optional<float> height);
    // The size that was authored or set, with 0 along a stretched axis.
    Vec2 fixedSize() const;

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnParentChanged() override;

    Anchors anchors() const;
    Margins marginsInEffect() const;
    Rect AnchorBox() const;
    void SetOffsets(Vec2 min, Vec2 max);
    void Refresh();

    std::optional<Anchors> _anchors;
    Alignment _pivot;
    Vec2 _sizeDelta{};
    Margins _margins;
    std::optional<Vec2> _drivenSize;
    std::optional<float> _fittedWidth, _fittedHeight;
};

}  // namespace engine
