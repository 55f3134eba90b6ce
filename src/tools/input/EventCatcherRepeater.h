#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace rollcall {

// A tutorial hand that shows where and how to touch. It needs a canvas group; positions are anchored ones.
class EventCatcherRepeater : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;

    void Init(engine::Camera* cam);
    engine::Camera* camera() const { return _camera; }

    // Without `animate` the handle is empty.
    engine::Tween Show(bool animate);
    engine::Tween Hide(bool animate);

    engine::Tween MoveTo(engine::Vec2 from, engine::Vec2 to, float duration);
    engine::Tween MoveToFromDefault(engine::Vec2 to, float duration);
    engine::Tween MoveToDefault(float duration);

    // Presses, lifts, then calls `onTouch`.
    engine::Sequence Touch(std::function<void()> onTouch = {});

private:
    engine::CanvasGroup& canvasGroup() const;
    engine::RectTransform& rectTransform() const;

    engine::Vec2 _defaultFromPosition{};
    engine::Image* _imgCircle = nullptr;
    engine::Image* _imgHand = nullptr;
    engine::Camera* _camera = nullptr;
};

}  // namespace rollcall
