#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Sprite.h"

namespace engine {

// Shows the local ParticleSystem of its object on a canvas, in canvas units.
// Authored: "sprite"; without one the particles are plain rectangles.
class CanvasParticles final : public CanvasElement {
public:
    void Describe(Fields& f) override;
    void Verify() override;
    void Draw(Painter& painter) override;

private:
    Sprite* _sprite = nullptr;
};

}  // namespace engine
