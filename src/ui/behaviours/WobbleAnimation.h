#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "tools/canvas/Wobbler.h"

namespace rollcall {

// A wobble that starts unseen and, unless "playAtStart" is false, plays as soon as its object is active.
class WobbleAnimation : public Wobbler {
public:
    void Describe(engine::Fields& f) override;

    bool playAtStart = true;

private:
    void OnCreate() override {
        group().setAlpha(0);
        if (playAtStart) Play();
    }
};

}  // namespace rollcall
