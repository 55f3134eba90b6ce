#pragma once

#include "engine/camera/VirtualCamera.h"

namespace engine {

// Gives the Camera of its object the shot of the live VirtualCamera of its scene, and blends, in scaled time, when
// another one becomes live. The first is taken at once. With none, the camera stays as it is.
class CameraDirector final : public Component {
public:
    void Verify() override;

    // The engine calls this in the camera phase.
    void Advance();

private:
    // A camera that is being left goes on filming, so that a blend keeps up with a moving target.
    struct Take {
        Ref<VirtualCamera> camera;
        float blend = 0;
        float elapsed = 0;
        Shot shot;

        float weight() const;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Take> _takes;  // each blends in over those before it
    bool _rolling = false;
};

}  // namespace engine
