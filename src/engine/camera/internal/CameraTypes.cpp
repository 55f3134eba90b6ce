/*
 * Registers the six camera component types in one call; a type added to the list needs its header
 * included here.
 */
#include "engine/camera/internal/CameraTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/camera/CameraMoves.h"
#include "engine/camera/Spline.h"
#include "engine/camera/internal/CameraDirector.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<VirtualCamera, CameraFraming, CameraFollow, CameraNoise, CameraDirector, Spline>();
}

}  // namespace engine
