#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// One finger, or the mouse's primary button; no other button reaches the canvas. There is one record per pointer id.
// It lives as long as the engine and is kept up to date, so a handler may keep its address and read it later.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{};  // in screen pixels from the bottom left
    Vec2 pressPosition{};
    Vec2 delta{};  // of its last move
    bool dragging = false;
    Ref<SceneObject> hit;  // the top-most object under it when it was last pressed or released
};

// A component implements these to hear pointers. An event goes to the nearest object at or above the one hit that has
// a handler for it.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& pointer) = 0;
};

// Goes to the object that took the press, wherever the pointer is by then; also when another takes over with a drag.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& pointer) = 0;
};

// A press and a release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};

// Once a frame while a pressed pointer moves, after it has left the place where it went down.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& pointer) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
