/*
 * Casts rays and spheres at placed shapes, and gathers colliders around a point, comparing the
 * results with distances worked out by hand. The first test checks the geometry of a hit, the
 * second which colliders a cast passes over, the third that an overlap query sees changes made
 * since the last step.
 */
#include <limits>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

TEST(Casts, HitEachShapeWhereItsSurfaceIs) {
    struct Case {
        const char* shape;
        float radius, distance;
        Vec3 normal;
    };
    // The targets stand at z = 10. In the first row the centre moves to 10 + 1 x 2 = 12 and half
    // the depth is 1, hence 11. In the third the box's edge is at x = 0.3, z = 9.5, and a sphere
    // of 0.5 touches it 0.4 earlier, at 9.1. The sphere shape takes its largest scale: 10 - 3 -
    // 0.1 = 6.9.
    const Case cases[] = {
        {R"("BoxCollider": {"_center": [0, 0, 1]}, "scale": [1, 1, 2])", 0, 11, -Forward},
        {R"("BoxCollider": {"_size": [9, 9, 2]}, "rotation": [0, 45, 0])", 0, 8.586f, {-0.707f, 0, -0.707f}},
        {R"("BoxCollider": {"_center": [0.8, 0, 0]})", 0.5f, 9.1f, {-0.6f, 0, -0.8f}},
        {R"("SphereCollider": {"_radius": 1}, "scale": [1, 3, 1])", 0.1f, 6.9f, -Forward},
        {R"("CapsuleCollider": {"_direction": "Z", "_height": 4})", 0, 8, -Forward},
        {R"("CapsuleCollider": {"_direction": "X", "_height": 4, "_center": [1, 0.3, 0]})",
         0,
         9.6f,
         {0, -0.6f, -0.8f}}};
    for (const auto& [shape, radius, distance, normal] : cases) {
        SCOPED_TRACE(shape);
        PhysicsFixture t;
        SceneObject& target = t.Spawn(std::string(R"({"position": [0, 0, 10], )") + shape + "}");
        // The direction is three long, yet the distance must come back in world units and not in
        // multiples of it.
        const auto hit = Physics::SphereCast({{}, Forward * 3.0f}, radius, std::numeric_limits<float>::infinity());
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, target.GetComponent<Collider>());
        EXPECT_NEAR(hit->distance, distance, 2e-3f);
        EXPECT_THAT(hit->normal, IsNear(normal, 5e-3f));
        // The distance locates the centre of the cast sphere; the point lies one radius from
        // there, on the surface.
        EXPECT_THAT(hit->point, IsNear(Forward * distance - normal * radius, 5e-3f));
        EXPECT_FALSE(Physics::SphereCast({{}, Forward}, radius, distance - 0.01f));
        EXPECT_FALSE(Physics::SphereCast({Up * 5.0f, Forward}, radius, 100));
    }
}

TEST(Casts, SkipWhatTheyAreToldToAndWhatTheyStartIn) {
    PhysicsFixture t;
    Collider& solid = t.Box("Solid", {0, 0, 9}, Vec3(2));
    Collider& trigger = t.Trigger("Trigger", {0, 0, 6}, Vec3(2));
    Collider& ignored = t.Box("Ignored", {0, 0, 3}, Vec3(2));
    ignored.object().setLayer(Layers::IgnoredByCasts);
    // The ray starts inside this box. It is passed over unless back faces are included, and is
    // then hit from within at 1, with the normal pointing outwards along the ray.
    Collider& around = t.Box("Around", {}, Vec3(2));

    const Ray ray{{}, Forward};
    EXPECT_EQ(Physics::Raycast(ray, 20)->collider, &trigger);
    EXPECT_EQ(Physics::Raycast(ray, 20, LayerMask::All())->collider, &ignored);
    EXPECT_EQ(Physics::Raycast(ray, 20, Physics::DefaultCastLayers, Triggers::Ignore)->collider, &solid);

    // A length of 9 ends inside Solid, which spans 8 to 10, so its front is reached and its back
    // is not.
    const auto hits = Physics::RaycastAll(ray, 9, Physics::DefaultCastLayers, Triggers::Ignore, BackFaces::Include);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &around);
    EXPECT_NEAR(hits[0].distance, 1, 1e-3f);
    EXPECT_THAT(hits[0].normal, IsNear(Forward, 1e-3f));
    EXPECT_EQ(hits[1].collider, &solid);
}

TEST(OverlapSphere, SeesThisFramesChangesAndFillsOnlyWhatFits) {
    PhysicsFixture t;
    Collider& moved = t.Box("Moved", {0, 0, 50}, Vec3(1));
    Collider& hidden = t.Box("Hidden", {}, Vec3(1));
    // Its nearest corner is (1.5, 1.5), which is 2.12 from the origin: outside the sphere of 2,
    // though inside the cube around it.
    t.Box("Corner", {2, 2, 0}, Vec3(1));
    t.Box("A lap away", {0, 0, 1024}, Vec3(1));
    t.Step();
    // No step runs between these changes and the queries. The moved box now reaches to 1.9 from
    // the origin.
    moved.transform().setPosition({0, 0, -2.4f});
    hidden.object().SetActive(false);
    Collider& made = t.Trigger("Made", {1, 0, 0}, Vec3(1));
    made.object().setLayer(1);

    std::array<Collider*, 4> found{};
    EXPECT_EQ(Physics::OverlapSphere({}, 2, found), 2u);
    EXPECT_THAT(found, testing::ElementsAre(&moved, &made, nullptr, nullptr));
    // With room for one, the result counts what was written, not the two that overlap.
    EXPECT_EQ(Physics::OverlapSphere({}, 2, std::span(found).first(1)), 1u);
    EXPECT_EQ(Physics::OverlapSphere({}, 2, found, LayerMask::Of(1)), 1u);
    EXPECT_EQ(found[0], &made);
}

}  // namespace
}  // namespace engine
