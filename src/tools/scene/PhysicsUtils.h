#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace rollcall::PhysicsUtils {

// Whether a collider on one of the layers encloses the point from above and below.
bool IsInsideCollider(engine::Vec3 point, engine::LayerMask layerMask);

}  // namespace rollcall::PhysicsUtils
