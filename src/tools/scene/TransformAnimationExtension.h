#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"

// Shakes that swing `offset` to either side of the present value and come back to it. They are appended to the given
// sequence, or to a new one that ends with the transform.
namespace rollcall::TransformAnimationExtension {

engine::Sequence DOShakeLocalRotationZ(engine::Transform& transform, float offset, float stepDuration, float steps,
                                       engine::Sequence sequence = {}, engine::TweenId id = {});
engine::Sequence DOShakeLocalPositionX(engine::Transform& transform, float offset, float stepDuration, float steps,
                                       engine::Sequence sequence = {}, engine::TweenId id = {});

}  // namespace rollcall::TransformAnimationExtension
