#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Fields;
class Transform;
}  // namespace engine

namespace rollcall {

// Scales its items in, one after another.
class ConsistentScaleAppearanceAnimation : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void StartValues();
    void EndValues();
    // Appends the steps; in reverse there are none.
    engine::Sequence Do(const engine::Sequence& sequence, bool reverse);
    engine::Sequence Do(bool reverse) { return Do(engine::Sequence::Create().LinkTo(this), reverse); }

    float duration = 0.15f;
    engine::Ease ease = engine::Ease::OutQuad;
    std::vector<engine::Transform*> items;
};

// On one of those items: lets it wait, or stay away.
class ConsistentScaleAppearanceAnimationItem : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    float delayBeforeAppear = 0;
    std::function<bool()> doNotAppearIf;
};

}  // namespace rollcall
