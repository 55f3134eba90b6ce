/*
 * Binds the button's parts and runs the shaking of its icon.
 */
#include "framework/bonus/BonusLevelRunButton.h"

#include "engine/assets/Fields.h"
#include "tools/scene/TransformAnimationExtension.h"

namespace rollcall {

void BonusLevelRunButton::Describe(engine::Fields& f) {
    f.required("_button", _button).required("_icon", _icon);
}

void BonusLevelRunButton::Shake() {
    // Linked to this component because the loops are endless and would not finish by themselves.
    const auto pause = engine::Sequence::Create().LinkTo(this).AppendInterval(0.5f);
    TransformAnimationExtension::DOShakeLocalRotationZ(_icon->transform(), 5, 0.1f, 10, pause)
        .WithLoops(engine::Tween::Endless);
}

}  // namespace rollcall
