#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace rollcall {

// Destroys its object after a random delay, shrinking it first if asked to. The fields are read when it starts.
class AutoDestroy : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    engine::Vec2 destroyDelayMinMax{1, 3};
    bool scaleDown = true;
    float scaleDownDuration = 0.35f;
    engine::Ease scaleDownEase = engine::Ease::InBack;

private:
    void OnStart() override;
};

}  // namespace rollcall
