#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace engine {

// A sky's material: its colour and the light it gives. It rises out of the fog colour at the horizon, so that far
// things melt into it. The fields are authored under their own names.
class Sky : public Asset {
public:
    void Describe(Fields& f) override;

    Color color{0.33f, 0.68f, 1};
    // How many degrees above the horizon the fog has given way to the colour.
    float height = 16;
    // The way to the sun.
    Vec3 sunDirection{0.25f, 0.8f, -0.55f};
    Color sunLight{0.43f, 0.37f, 0.23f};
    // The ambient light from above and from below.
    Color skyLight{0.65f, 0.70f, 0.82f};
    Color groundLight{0.56f, 0.56f, 0.72f};
};

// One scene's fog and sky. Nothing is drawn beyond the fog's end.
struct RenderSettings {
    // The active scene's, which are the ones shown.
    static RenderSettings& Current();

    const Sky& sky() const;

    Color fogColor{0.84f, 0.94f, 1};
    float fogStart = 100;
    float fogEnd = 300;
    // Null means a clear day.
    const Sky* skybox = nullptr;
};

}  // namespace engine
