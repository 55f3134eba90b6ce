#pragma once

#include "engine/scene/SceneObject.h"

namespace rollcall {

// Puts its object on a level circle around `offset`, `angle` degrees from the X axis towards Z.
class RadiusEdgeMover : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    void Set() {
        const float radians = angle * engine::Math::DegToRad;
        transform().setLocalPosition(offset + engine::Vec3(std::cos(radians), 0, std::sin(radians)) * radius);
    }

    float angle = 0;
    float radius = 0;
    engine::Vec3 offset{};
};

}  // namespace rollcall
