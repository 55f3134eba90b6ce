#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

class Painter;

// What an object on a canvas inherits from those above it.
struct CanvasState {
    Color tint;
    float saturation = 1;
    // Applied to screen positions when drawing only: a pressed button shrinks, the area that presses it does not.
    float zoom = 1;
    Vec2 shift{};
    std::optional<Rect> clip;  // in screen pixels
    bool blocksRaycasts = true;
};

// A component that takes part in drawing or hit-testing a canvas. Parents come before their children, and later
// siblings lie on top.
class CanvasElement : public Component {
public:
    RectTransform& rectTransform() const;

    // Changes the state for its own object and all below it.
    virtual void Affect(CanvasState&) const {}
    // Draws in the object's own space.
    virtual void Draw(Painter&) {}
    // Whether a pointer at that screen point stops here.
    virtual bool Catches(Vec2) const { return false; }

protected:
    void OnCreate() override { rectTransform(); }

private:
    mutable RectTransform* _rectTransform = nullptr;
};

// Something coloured on a canvas. Authored: "color", and "raycastTarget" for whether it stops pointers.
class Graphic : public CanvasElement {
public:
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void setAlpha(float alpha) { _color.a = alpha; }
    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool value) { _raycastTarget = value; }

    bool Catches(Vec2 point) const override { return _raycastTarget && rectTransform().ContainsScreenPoint(point); }
    void Describe(Fields& f) override;

private:
    Color _color;
    bool _raycastTarget = true;
};

}  // namespace engine
