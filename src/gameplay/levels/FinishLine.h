#pragma once

#include <vector>

#include "framework/levels/LevelItem.h"

namespace engine {
class Collider;
class Fields;
class Injector;
class Transform;
}  // namespace engine

namespace rollcall {

class VFXStack;

// The end of the track: its early trigger has the end game made ready behind it, and it throws the confetti.
class FinishLine : public LevelItem {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void Construct() override;
    const engine::Collider* prepareCollider() const { return _prepareCollider; }

    VFXStack* vfxStack = nullptr;

private:
    engine::Collider* _prepareCollider = nullptr;
    std::vector<engine::Transform*> _confettiPoints;
};

}  // namespace rollcall
