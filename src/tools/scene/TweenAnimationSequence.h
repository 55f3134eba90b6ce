/*
 * Joins the tweens of the listed animations into one sequence at start, in list order, links it to
 * the component and repeats it by the loop count.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenAnimation.h"

namespace rollcall {

// Plays authored tweens one after another, from its start on.
class TweenAnimationSequence : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnStart() override {
        const auto sequence = engine::Sequence::Create().LinkTo(this).WithLoops(_loops);
        // Each entry is dereferenced, so the list must hold no null.
        for (engine::TweenAnimation* animation : _animations) sequence.Append(animation->Play());
    }

    std::vector<engine::TweenAnimation*> _animations;
    int _loops = engine::Tween::Endless;
};

}  // namespace rollcall
