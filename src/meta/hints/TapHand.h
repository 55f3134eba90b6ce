#pragma once

#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"

namespace rollcall {

// A hand that shows where to tap. Its object needs a CanvasGroup.
class TapHand : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    // Without animation these give an empty tween.
    engine::Tween Show(bool animate);
    engine::Tween Hide(bool animate);
    // Between anchored positions.
    engine::Tween MoveTo(engine::Vec2 from, engine::Vec2 to, float duration);
    engine::Tween MoveToFromDefault(engine::Vec2 to, float duration) {
        return MoveTo(_defaultFromPosition, to, duration);
    }
    engine::Tween MoveToDefault(float duration);
    // Taps until it is killed, even while time stands still.
    engine::Tween Touch();

private:
    void OnStart() override;

    engine::Vec2 _defaultFromPosition{};
    engine::Image* _imgCircle = nullptr;
    engine::Image* _imgHand = nullptr;
};

// These two only mark a prompt in the interface.
class TapFastView : public engine::Component {};
class TapToAssembleView : public engine::Component {};

}  // namespace rollcall
