/*
 * Declares a view that follows the pointer's drag from a fixed starting place.
 */
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "framework/base/CoreView.h"

namespace rollcall {

class EventCatcher;

// A hand that acts out the player's drag, for demonstrations.
class TouchInputRepeater : public CoreView {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void Construct() override;

    EventCatcher* eventCatcher = nullptr;

private:
    void OnFrame() override;
    void OnDown();
    void OnUp();
    void KillTweens();

    engine::Transform* _hand = nullptr;
    engine::CanvasGroup* _circles = nullptr;

    // World position at Construct, from which the offsets are measured.
    engine::Vec2 _start{};
    // Press position minus pointer position, in pixels, with y kept within 20 either way.
    engine::Vec2 _delta{};
};

}  // namespace rollcall
