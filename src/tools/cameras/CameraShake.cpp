/*
 * Names the four shake settings to the engine; originalPos is left out because OnEnable takes it
 * anew.
 */
#include "tools/cameras/CameraShake.h"

#include "engine/assets/Fields.h"

namespace rollcall {

void CameraShake::Describe(engine::Fields& f) {
    f("camTransform", camTransform)("shakeDuration", shakeDuration);
    f("shakeAmount", shakeAmount)("decreaseFactor", decreaseFactor);
}

}  // namespace rollcall
