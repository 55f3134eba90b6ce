#pragma once

#include <map>

#include "engine/canvas/pointer/PointerHandlers.h"

namespace engine {

// The service that turns the input's pointers into calls of the canvas's handlers, at the start of each frame. The
// first canvas starts it.
class EventSystem {
public:
    EventSystem();

    // The top-most object that stops a pointer at the screen point, or null.
    SceneObject* Raycast(Vec2 point) const;
    // The object whose click handler a tap at the screen point would reach, or null.
    SceneObject* ClickTargetAt(Vec2 point) const;

private:
    struct Pointer {
        PointerEventData data;
        Ref<SceneObject> pressed, clicked, dragged;
        bool down = false;
        Vec2 unreported{};  // how far it has moved since the last drag event
    };

    void Route();
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool mayClick);

    std::map<int, Pointer> _pointers;
};

}  // namespace engine
