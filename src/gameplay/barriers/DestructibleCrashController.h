#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace rollcall {

class Destructible;

// An explosion as a missile target authors it. Every body feels it a little differently.
struct Blast {
    float force = 50;
    float radius = 20;
    float upwardsModifier = 2;

    void Push(engine::Rigidbody& body, engine::Vec3 position) const;
};

// Breaks destructibles into flying pieces.
class DestructibleCrashController : public GCController, public engine::IFixedTickable {
public:
    void FixedTick() override;

    void Crash(Destructible* destructible, engine::Vec3 normal, float force);
    // Does nothing to one that has no pieces.
    void Explode(Destructible* destructible, engine::Vec3 explosionPosition, Blast blast);
    // Puts a set of pieces in its place and returns their bodies.
    std::vector<engine::Rigidbody*> Destruct(const Destructible* destructible);

private:
    std::vector<engine::Rigidbody*> _toClampVelocity;
};

}  // namespace rollcall
