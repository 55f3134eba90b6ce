/*
 * Draws the particles of the ParticleSystem on the same object, one coloured quad each, and
 * changes nothing in that system. Verify turns away an object without a local system, and Draw
 * relies on this when it dereferences the component unchecked.
 */
#include "engine/particles/internal/CanvasParticles.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/internal/draw/Painter.h"
#include "engine/core/Error.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void CanvasParticles::Describe(Fields& f) {
    f("sprite", _sprite);
}

void CanvasParticles::Verify() {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || !system->isLocal()) throw ContentError("CanvasParticles needs a local ParticleSystem on its object");
}

void CanvasParticles::Draw(Painter& painter) {
    const ParticleSystem& system = *GetComponent<ParticleSystem>();
    if (system.particles().empty()) return;

    Rect uv = painter.atlas().white();
    if (_sprite) {
        // One lookup serves all particles, so the scale comes from the start size: 0.5 units at
        // 100 pixels per unit on a sprite 200 wide asks for 0.25.
        const float largest = system.startSize() * painter.pixelsPerUnit();
        uv = painter.atlas().Find(*_sprite, largest / static_cast<float>(_sprite->size().x));
    }
    for (const Particle& particle : system.particles()) {
        // A picture turns in the plane; a plain piece is seen tumbling, as confetti is.
        const Quat rotation = _sprite ? Math::AngleAxis(particle.spin * particle.age, Forward) : particle.rotation;
        const auto corner = [&](Vec2 at) -> Polygon::Corner {
            // Taking 0.5 off centres the quad, so it turns about its middle. Depth is dropped
            // after the rotation, which makes a tumbling piece look narrower.
            const Vec3 offset = rotation * (Vec3(at - 0.5f, 0) * system.proportions() * particle.size);
            return {Vec2(particle.position + offset), uv.min + uv.size * at, particle.color};
        };
        painter.Add({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}

}  // namespace engine
