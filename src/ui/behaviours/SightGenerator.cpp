/*
 * Casts a fan of rays from the object's position, collects the colliders they hit and builds a
 * triangle mesh from their ends. OnCreate makes the mesh and its renderer once; each Generate then
 * replaces the mesh data.
 */
#include "ui/behaviours/SightGenerator.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"

namespace rollcall {

using engine::Vec3;

void SightGenerator::Describe(engine::Fields& f) {
    f("iterations", iterations)("apertureAngle", apertureAngle)("radius", radius);
    f("hitMask", hitMask)("hollowMask", hollowMask)("material", material);
}

void SightGenerator::Verify() {
    // Generate divides by both.
    if (iterations < 1 || radius <= 0) throw engine::ContentError("iterations and radius must be above 0");
}

void SightGenerator::OnCreate() {
    const engine::Scenes::Within within(scene());
    _mesh = scene().Own(std::make_shared<engine::Mesh>(engine::MeshData{}));
    _renderer = engine::SceneObject::Create("Sight")->AddComponent<engine::MeshRenderer>();
    _renderer->setMesh(_mesh);
    Validate();
}

void SightGenerator::Validate() {
    // There is no renderer before OnCreate, and the material is then applied there.
    if (_renderer) _renderer->setSharedMaterial(material);
}

void SightGenerator::Generate(std::vector<engine::Collider*>* list) {
    if (list) list->clear();
    const Vec3 eye = transform().position();
    engine::MeshData fan{.vertices = {{.position = eye}}};

    // One ray more than iterations, to close both edges: 45 degrees in 12 steps runs from -22.5 to
    // 22.5 by 3.75.
    for (int i = 0; i <= iterations; ++i) {
        const float angle = apertureAngle * (static_cast<float>(i) / static_cast<float>(iterations) - 0.5f);
        const Vec3 direction = engine::Math::AngleAxis(angle, transform().up()) * transform().forward();
        const auto hit = engine::Physics::Raycast({eye, direction}, radius, hitMask);
        if (hit && list && std::ranges::find(*list, hit->collider) == list->end()) list->push_back(hit->collider);

        // A hit outside hollowMask is still listed, but the fan reaches past it to the full
        // radius.
        const Vec3 reach =
            direction * (hit && hollowMask.Has(hit->collider->object().layer()) ? hit->distance : radius);
        // Vertices are in world space, so the fan's object must stay untransformed.
        fan.vertices.push_back({.position = eye + reach, .uv = engine::Vec2(reach.x, reach.z) / radius});
        const auto edge = static_cast<std::uint32_t>(i);
        // Vertex 0 is the eye and ray i ends at vertex i + 1, so ray 1 closes triangle 0, 1, 2.
        if (edge > 0) fan.indices.insert(fan.indices.end(), {0, edge, edge + 1});
    }
    if (_renderer) _mesh->setData(std::move(fan));
}

}  // namespace rollcall
