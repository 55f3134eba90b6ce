/*
 * Routes each frame's pointer events to the handlers on canvas objects. Press picks three targets
 * from one raycast, for the press, the click and the drag, and later events go to these unless a
 * drag takes over. Route adds up movement in `unreported`, and Drag hands it on in one piece,
 * after the frame's events or ahead of a release. Handlers are called through Send, which skips
 * disabled components.
 */
#include "engine/canvas/pointer/EventSystem.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Error.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// How far a pressed pointer may wander before it drags, as a share of the screen's height.
constexpr float DragThreshold = 0.01f;

template <class Handler>
Handler* HandlerOf(Component& component) {
    return component.isActiveAndEnabled() ? CastTo<Handler>(&component) : nullptr;
}

template <class... Handlers>
SceneObject* NearestWith(const SceneObject* from) {
    for (const Transform* at = from ? &from->transform() : nullptr; at; at = at->parent()) {
        for (const auto& component : at->object().components()) {
            // One of the handlers is enough. Disabled ones do not count, so the search goes on to
            // the parent.
            if ((HandlerOf<Handlers>(*component) || ...)) return &at->object();
        }
    }
    return nullptr;
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*event)(const PointerEventData&), const PointerEventData& data) {
    // By index: a handler may add components.
    for (size_t i = 0; object && i < object->components().size(); ++i) {
        if (auto* handler = HandlerOf<Handler>(*object->components()[i])) Guarded([&] { (handler->*event)(data); });
    }
}

}  // namespace

EventSystem::EventSystem() {
    Service<Input>();  // so that the input's frame has begun by the time the first events are routed
    Engine::Current().On(Step::PointerEvents, [this] { Route(); });
}

SceneObject* EventSystem::Raycast(Vec2 point) const {
    SceneObject* top = nullptr;
    Service<CanvasSystem>().Walk([&](CanvasElement& element, const CanvasState& state) {
        const bool reachable = state.blocksRaycasts && (!state.clip || state.clip->Contains(point));
        // Later elements overwrite earlier ones: the last reachable one in the walk wins.
        if (reachable && element.Catches(point)) top = &element.object();
    });
    return top;
}

SceneObject* EventSystem::ClickTargetAt(Vec2 point) const {
    return NearestWith<IPointerClickHandler>(Raycast(point));
}

void EventSystem::Route() {
    for (const PointerEvent& event : Service<Input>().pointerEvents()) {
        Pointer& pointer = _pointers[event.id];
        pointer.data.pointerId = event.id;
        // Must come before the position is overwritten. Moves of 2, 3 and 4 pixels in one
        // direction within a frame become a single drag of 9.
        if (pointer.down) pointer.unreported += event.position - pointer.data.position;
        pointer.data.position = event.position;
        if (event.action == PointerEvent::Action::Down) {
            Press(pointer);
        } else if (event.action != PointerEvent::Action::Move && pointer.down) {
            // The last stretch of movement must be counted first, as it may turn the press into a
            // drag and cost it its click.
            Drag(pointer);
            Release(pointer, event.action == PointerEvent::Action::Up);
        }
    }
    for (auto& [id, pointer] : _pointers) {
        // Runs for resting pointers too, which sets their delta back to zero.
        if (pointer.down) Drag(pointer);
    }
}

void EventSystem::Press(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    SceneObject* hit = Raycast(data.position);
    data.pressPosition = data.position;
    data.delta = pointer.unreported = {};
    data.hit = hit;
    pointer.down = true;
    pointer.pressed = NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
    pointer.clicked = NearestWith<IPointerClickHandler>(hit);
    pointer.dragged = NearestWith<IDragHandler>(hit);
    Send(pointer.pressed.get(), &IPointerDownHandler::OnPointerDown, data);
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    data.delta = std::exchange(pointer.unreported, {});
    if (data.delta == Vec2(0) || !pointer.dragged) return;
    if (!data.dragging) {
        const float threshold = DragThreshold * static_cast<float>(Screen::height());
        // At a height of 1080 the pointer must get 10.8 pixels away from where it went down. What
        // it moved in earlier frames is spent and not part of the first OnDrag.
        if (glm::distance(data.position, data.pressPosition) < threshold) return;
        data.dragging = true;
        // Scrolling a list must not press the button that the finger started on.
        if (pointer.pressed.get() != pointer.dragged.get()) {
            pointer.clicked = {};
            // Emptied before the call, so Release sends no second OnPointerUp.
            Send(std::exchange(pointer.pressed, {}).get(), &IPointerUpHandler::OnPointerUp, data);
        }
    }
    Send(pointer.dragged.get(), &IDragHandler::OnDrag, data);
}

void EventSystem::Release(Pointer& pointer, bool mayClick) {
    PointerEventData& data = pointer.data;
    pointer.down = false;
    data.hit = Raycast(data.position);
    // Decided before OnPointerUp runs, so nothing that handler does changes the choice. Two nulls
    // also match, but Send does nothing for a null object.
    const bool click = mayClick && NearestWith<IPointerClickHandler>(data.hit.get()) == pointer.clicked.get();
    Send(pointer.pressed.get(), &IPointerUpHandler::OnPointerUp, data);
    if (click) Send(pointer.clicked.get(), &IPointerClickHandler::OnPointerClick, data);
    if (data.dragging) Send(pointer.dragged.get(), &IDragHandler::OnEndDrag, data);
    // Cleared last, so that the handlers above still see whether it was a drag.
    data.dragging = false;
}

}  // namespace engine
