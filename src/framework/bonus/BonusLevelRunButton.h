#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/base/CoreView.h"

namespace rollcall {

// The start screen's way back to a declined bonus level. It is authored active, and stays hidden until its controller
// shows it.
class BonusLevelRunButton : public CoreView {
public:
    void Describe(engine::Fields& f) override;

    engine::Button* button() const { return _button; }
    // Rattles the icon now and then, for as long as the button lives.
    void Shake();

private:
    void OnCreate() override { object().SetActive(false); }

    engine::Button* _button = nullptr;
    engine::Image* _icon = nullptr;
};

}  // namespace rollcall
