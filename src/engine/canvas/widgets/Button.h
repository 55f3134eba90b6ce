#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Event.h"

namespace engine {

// Makes its rectangle, and whatever stops pointers below it, clickable. All of it is drawn smaller and darker while
// pressed and grey while disabled; its transform and colours are left to the game.
// Authored: "interactable", "onClick", "pressedScale", "greyWhenDisabled".
class Button final : public CanvasElement,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    Event onClick;

    bool interactable() const { return _interactable; }
    void setInteractable(bool value) { _interactable = value; }
    // It is active and interactable, and so is every canvas group above it.
    bool acceptsClicks() const;

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;

    void Affect(CanvasState& state) const override;
    bool Catches(Vec2 point) const override { return rectTransform().ContainsScreenPoint(point); }
    void Describe(Fields& f) override;

private:
    void OnFrame() override;
    void OnDisable() override;

    bool _interactable = true;
    float _pressedScale = 0.93f;
    bool _greyWhenDisabled = true;
    bool _held = false;
    float _depth = 0;  // from 0, up, to 1, pressed
};

}  // namespace engine
