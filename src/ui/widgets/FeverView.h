#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/base/CoreView.h"
#include "framework/fever/FeverController.h"

namespace rollcall {

// A ring that fills up, and throbs once it is full.
class FeverView : public CoreView, public IFeverView {
public:
    void Describe(engine::Fields& f) override;

    void SetAmount(float value, float min, float max) override;
    void SetState(FeverState state) override;

private:
    engine::Transform* _circle = nullptr;
    engine::Image* _progress = nullptr;
    engine::Text* _txtFever = nullptr;
    engine::Image* _vignette = nullptr;
    engine::Color _gainColor;
    engine::Color _feverColor;
};

}  // namespace rollcall
