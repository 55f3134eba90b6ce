#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class Collider;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace rollcall {

// Shows a cone of vision as a flat fan, on an object of its own named "Sight".
class SightGenerator : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;

    // Shapes the fan anew. `list` receives each collider that was seen, once.
    void Generate(std::vector<engine::Collider*>* list = nullptr);
    // Puts `material` on the fan again.
    void Validate();

    int iterations = 12;
    float apertureAngle = 45;
    float radius = 5;
    engine::LayerMask hitMask;     // what is seen
    engine::LayerMask hollowMask;  // what, of that, also blocks the view
    engine::Material* material = nullptr;

private:
    void OnCreate() override;

    engine::Mesh* _mesh = nullptr;
    engine::Ref<engine::MeshRenderer> _renderer;
};

}  // namespace rollcall
