/*
 * Reads a sky's authored fields and finds the active scene's settings, with a built-in sky where
 * none is set.
 */
#include "engine/render/RenderSettings.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"

namespace engine {

void Sky::Describe(Fields& f) {
    f("color", color)("height", height)("sunDirection", sunDirection)("sunLight", sunLight);
    f("skyLight", skyLight)("groundLight", groundLight);
}

// Looked up afresh on each call, since the active scene can change.
RenderSettings& RenderSettings::Current() {
    return Scenes::active().Get<RenderSettings>();
}

const Sky& RenderSettings::sky() const {
    static const Sky clearDay;
    return skybox ? *skybox : clearDay;
}

}  // namespace engine
