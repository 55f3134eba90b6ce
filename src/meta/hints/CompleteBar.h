#pragma once

#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"
#include "framework/base/CoreView.h"

namespace rollcall {

// A bar that stays hidden until it is asked to fill over a given time.
class CompleteBar : public CoreView {
public:
    void Describe(engine::Fields& f) override;

    engine::Tween RunFilling(float time);

private:
    void OnStart() override { object().SetActive(false); }

    engine::Image* _imgBar = nullptr;
};

}  // namespace rollcall
