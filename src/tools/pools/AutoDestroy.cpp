/*
 * Draws one random delay at start, then either passes it to the engine's destroy call or makes it
 * the wait before a shrinking tween whose completion destroys the object.
 */
#include "tools/pools/AutoDestroy.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "tools/math/VectorExtensions.h"

namespace rollcall {

void AutoDestroy::Describe(engine::Fields& f) {
    f("destroyDelayMinMax", destroyDelayMinMax)("scaleDown", scaleDown);
    f("scaleDownDuration", scaleDownDuration)("scaleDownEase", scaleDownEase);
}

void AutoDestroy::OnStart() {
    const float delay = VectorExtensions::RandomXY(destroyDelayMinMax);
    if (!scaleDown) return engine::Destroy(&object(), delay);

    // Here the object outlives the delay by scaleDownDuration.
    engine::Tweens::Scale(transform(), 0, scaleDownDuration)
        .WithDelay(delay)
        .WithEase(scaleDownEase)
        .OnComplete([this] { engine::Destroy(&object()); });
}

}  // namespace rollcall
