#pragma once

#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/EventTrigger.h"
#include "signals/ASignal.h"

namespace rollcall {

// The scene's one input surface: an unseen rectangle over the play area that turns pointer events into signals.
class EventCatcher : public engine::EventTrigger {
public:
    class EventSignal : public ASignal<const engine::PointerEventData&> {};

    void OnPointerDown(const engine::PointerEventData& pointer) override;
    void OnPointerUp(const engine::PointerEventData& pointer) override;
    void OnDrag(const engine::PointerEventData& pointer) override;

    int pointerCount() const { return static_cast<int>(_pointers.size()); }
    // In the order they were pressed; null past the last. The record follows its pointer as it moves.
    const engine::PointerEventData* GetPointer(int index) const;

    engine::Canvas* canvas() const;
    float width() const { return rectTransform().width(); }
    float height() const { return rectTransform().height(); }

    EventSignal onDown;
    EventSignal onUp;
    EventSignal onDrag;

    // While anyone is listed here, every pointer event is ignored, releases too.
    std::vector<const void*> blockers;

private:
    std::vector<const engine::PointerEventData*> _pointers;
    mutable engine::Ref<engine::Canvas> _canvasCached;
};

}  // namespace rollcall
