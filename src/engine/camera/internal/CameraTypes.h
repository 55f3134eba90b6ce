/*
 * Declares the one call that registers the camera types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& types);

}  // namespace engine
