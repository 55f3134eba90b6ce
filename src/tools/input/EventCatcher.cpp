#include "tools/input/EventCatcher.h"

#include <algorithm>

namespace rollcall {

using engine::PointerEventData;

void EventCatcher::OnPointerDown(const PointerEventData& pointer) {
    if (!blockers.empty()) return;
    EventTrigger::OnPointerDown(pointer);
    if (std::ranges::find(_pointers, pointer.pointerId, &PointerEventData::pointerId) == _pointers.end()) {
        _pointers.push_back(&pointer);
    }
    onDown.Dispatch(pointer);
}

void EventCatcher::OnPointerUp(const PointerEventData& pointer) {
    if (!blockers.empty()) return;
    EventTrigger::OnPointerUp(pointer);
    std::erase_if(_pointers, [&](const PointerEventData* listed) { return listed->pointerId == pointer.pointerId; });
    onUp.Dispatch(pointer);
}

void EventCatcher::OnDrag(const PointerEventData& pointer) {
    if (!blockers.empty()) return;
    EventTrigger::OnDrag(pointer);
    onDrag.Dispatch(pointer);
}

const PointerEventData* EventCatcher::GetPointer(int index) const {
    return index >= 0 && index < pointerCount() ? _pointers[index] : nullptr;
}

engine::Canvas* EventCatcher::canvas() const {
    if (!_canvasCached) _canvasCached = GetComponentInParent<engine::Canvas>();
    return _canvasCached.get();
}

}  // namespace rollcall
