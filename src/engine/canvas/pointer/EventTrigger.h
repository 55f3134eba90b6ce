#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Event.h"

namespace engine {

// An unseen rectangle that takes pointers and runs its authored events: "pointerDown", "pointerUp" and "drag".
class EventTrigger : public CanvasElement, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEventData&) override { _pointerDown.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { _pointerUp.Invoke(); }
    void OnDrag(const PointerEventData&) override { _drag.Invoke(); }

    bool Catches(Vec2 point) const override { return rectTransform().ContainsScreenPoint(point); }
    void Describe(Fields& f) override;

private:
    Event _pointerDown, _pointerUp, _drag;
};

}  // namespace engine
