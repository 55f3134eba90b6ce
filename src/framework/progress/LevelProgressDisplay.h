#pragma once

#include "engine/canvas/widgets/Slider.h"
#include "framework/base/CoreView.h"

namespace rollcall {

// Shows how far the player has come.
class LevelProgressDisplay : public CoreView {
public:
    void Describe(engine::Fields& f) override;

    void SetProgress(float value) { _slider->setValue(value); }

private:
    engine::Slider* _slider = nullptr;
};

}  // namespace rollcall
