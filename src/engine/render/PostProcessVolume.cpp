/*
 * Lists an enabled volume with the RenderWorld service and takes it off again when disabled, so
 * the list holds no disabled ones.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void PostProcessVolume::Describe(Fields& f) {
    f("weight", _weight)("color", _color);
}

void PostProcessVolume::OnEnable() {
    Service<RenderWorld>().volumes.push_back(this);
}

void PostProcessVolume::OnDisable() {
    std::erase(Service<RenderWorld>().volumes, this);
}

}  // namespace engine
