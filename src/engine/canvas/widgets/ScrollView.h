#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerHandlers.h"

namespace engine {

// Cuts off what lies on and below its object, for the eye and for pointers, at its upright rectangle.
class RectMask : public CanvasElement {
public:
    void Affect(CanvasState& state) const override;
};

// A window onto a larger child, moved by dragging or the mouse wheel. It glides on when let go and springs back at the
// ends. Its own rectangle is the viewport. Authored: "content", and "horizontal" to scroll sideways instead.
class ScrollView final : public RectMask, public IDragHandler {
public:
    RectTransform& content() const { return RectTransform::Of(*_content); }
    // 0 shows the content's bottom or left end, 1 its top or right end.
    float normalizedPosition() const;
    void setNormalizedPosition(float position);

    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData&) override { _dragged = false; }

    bool Catches(Vec2 point) const override { return rectTransform().ContainsScreenPoint(point); }
    void Describe(Fields& f) override;

private:
    // The lowest and the highest place that the content may rest at.
    struct Range {
        float min, max;
    };

    void OnLateFrame() override;
    void OnDisable() override;

    int axis() const { return _horizontal ? 0 : 1; }
    Range range() const;
    float offset() const;
    void setOffset(float offset);
    float TakeWheel() const;

    SceneObject* _content = nullptr;
    bool _horizontal = false;
    bool _dragged = false;
    float _draggedThisFrame = 0;
    float _velocity = 0;
};

}  // namespace engine
