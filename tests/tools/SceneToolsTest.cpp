/*
 * Exercises the helpers that search, clear, move, measure, animate, paint and photograph scene
 * objects. Most tests spawn a small hierarchy from JSON, call a helper and compare names or
 * positions afterwards, taking engine steps where destruction or tweens need time. The picture
 * test stands apart: it builds its own window and engine so that it can really draw.
 */
#include "engine/input/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "tools/ToolsFixture.h"
#include "tools/scene/MeshExtensions.h"
#include "tools/scene/PhysicsUtils.h"
#include "tools/scene/SceneObjectExtensions.h"
#include "tools/scene/TransformAnimationExtension.h"
#include "tools/scene/TransformExtensions.h"
#include "tools/system/TextureSpriteUtils.h"

namespace rollcall {
namespace {

using engine::Transform;
using engine::Vec3;
using test::Near;
using testing::ElementsAre;

using SceneTools = ToolsFixture;

// Puts a space after each name, the last one included, so one string shows both which transforms
// are there and their order. An empty list gives an empty string.
std::string Names(const std::vector<Transform*>& transforms) {
    std::string names;
    for (const Transform* transform : transforms) names += transform->name() + " ";
    return names;
}

TEST_F(SceneTools, ChildrenAreFoundSparedAndMovedAsAsked) {
    auto& family = Spawn<Transform>(R"({"position": [5, 0, 0], "children": [
        {"name": "Wall"}, {"name": "Walls", "MeshRenderer": {"mesh": "@Meshes/Cube"}},
        {"name": "Gem", "MeshRenderer": {"mesh": "@Meshes/Cube"}}, {"name": "Trap"}]})");
    // By default the whole name must match, so Walls is left out. With true a part of the name is
    // enough.
    EXPECT_EQ(Names(TransformExtensions::FindAll(family, "Wall")), "Wall ");
    EXPECT_EQ(Names(TransformExtensions::FindAll(family, "all", true)), "Wall Walls ");

    // Spares the first three children, so only Trap goes.
    TransformExtensions::DestroyAllChildren(family, 3);
    // Spares the listed renderer, and also children that have no renderer: Walls goes, while Gem
    // and the bare Wall stay.
    TransformExtensions::DestroyAllChildren(family, std::vector{family.Find("Gem")->GetComponent<engine::Renderer>()});
    world.Step();
    EXPECT_EQ(Names(family.children()), "Wall Gem ");

    auto& other = Spawn<Transform>("{}");
    TransformExtensions::MoveAllChildren(family, &other);
    // The children arrive in reverse order but keep their places in the world, although the new
    // parent stands elsewhere.
    EXPECT_EQ(Names(other.children()), "Gem Wall ");
    EXPECT_THAT(other.Find("Gem")->position(), Near({5, 0, 0}));

    TransformExtensions::DestroyAllChildren(other, other.Find("Wall")->object());
    world.Step();
    EXPECT_EQ(Names(other.children()), "Wall ");
}

TEST_F(SceneTools, BoundsAreMeasuredFromThePivotAndLeaveItWhereItWas) {
    auto& item = Spawn<Transform>(R"({"position": [7, 0, 9], "rotation": [0, 90, 0], "scale": 2, "children": [
        {"name": "Far", "position": [0, 0, 3], "MeshRenderer": {"mesh": "@Meshes/Cube"}},
        {"name": "Near", "position": [0, 0, 1], "MeshRenderer": {"mesh": "@Meshes/Cube"}},
        {"active": false, "position": [50, 0, 0], "MeshRenderer": {"mesh": "@Meshes/Cube"}}]})");
    // The box is taken along the item's own axes and from its pivot, with the scale applied. Near
    // spans 2 - 1 to 2 + 1 and Far 6 - 1 to 6 + 1 along z, hence 1 to 7. The inactive child at 50
    // does not count.
    const engine::Bounds all = TransformExtensions::CalculateBounds(item);
    EXPECT_THAT(all.min(), Near({-1, -1, 1}));
    EXPECT_THAT(all.max(), Near({1, 1, 7}));
    engine::Renderer* const except[] = {item.Find("Far")->GetComponent<engine::Renderer>()};
    EXPECT_THAT(TransformExtensions::CalculateBounds(item, except).max(), Near({1, 1, 3}));
    // The exact comparison makes sure that measuring leaves no rounding error in the position.
    EXPECT_EQ(item.position(), Vec3(7, 0, 9));
    // This one uses the world's axes and takes in the pivots as well: the quarter turn lays the
    // row along x, from the item's pivot at 7 to Far's outer face at 14.
    EXPECT_THAT(TransformExtensions::CalculateBoundsWithTransforms(item).size(), Near({7, 2, 2}));
    // With nothing to measure the result is the default bounds, not a point at the object's
    // position.
    EXPECT_EQ(TransformExtensions::CalculateBounds(Spawn<Transform>(R"({"position": [1, 2, 3]})")), engine::Bounds());

    // The pivot moves to that world position while the children stay put: Far remains at 7 + 2 * 3
    // = 13.
    TransformExtensions::PivotTo(item, {0, 4, 0});
    EXPECT_THAT(item.Find("Far")->position(), Near({13, 0, 9}));
    // Going from scale 2 to 4 doubles the distance from the centre: the item was 3 above height 1
    // and ends 6 above it, at 7.
    TransformExtensions::ScaleAround(item, {0, 1, 0}, Vec3(4));
    EXPECT_THAT(item.position(), Near({0, 7, 0}));
}

TEST_F(SceneTools, AShakeSwingsBothWaysAndComesBack) {
    auto& gift = Spawn<Transform>(R"({"position": [3, 0, 0]})");
    const auto shake = TransformAnimationExtension::DOShakeLocalPositionX(gift, 1, 0.2f, 3);
    TransformAnimationExtension::DOShakeLocalRotationZ(gift, 10, 0.2f, 2.5f);
    // Half a second holds two and a half swings of 0.2 s each.
    EXPECT_FLOAT_EQ(shake.duration(), 0.5f);
    for (const float side : {-1, 1, -1, 1, -1, 0}) {
        // The way out from rest and the way back to it are quarter swings of 0.05 s, or 5 steps.
        // Between two extremes lies half a swing, 10 steps. The exact comparison with 3 holds only
        // before the first move.
        world.Step(gift.position().x == 3 || side == 0 ? 5 : 10, 0.01f);
        EXPECT_NEAR(gift.position().x, 3 + side, 0.01);
        EXPECT_NEAR(engine::Math::DeltaAngle(0, gift.eulerAngles().z), 10 * side, 0.1);
    }
}

TEST_F(SceneTools, AuthoredTweensPlayInTurnAndLoop) {
    auto& mover = Spawn<Transform>(R"({"TweenAnimationSequence": {"_animations": ["Right", "Up"], "_loops": 2},
        "children": [{"name": "Right", "TweenAnimation": {"kind": "Move", "target": "..", "to": [1, 0, 0]}},
                     {"name": "Up", "TweenAnimation": {"kind": "Move", "target": "..", "to": [1, 1, 0]}}]})");
    // Each tween takes a second. The third corner shows the second loop beginning, and the
    // repeated last one shows that nothing plays after it.
    for (const Vec3& corner : {Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(1, 1, 0)}) {
        world.RunFor(1);
        EXPECT_THAT(mover.position(), Near(corner, 0.05f));
    }
}

TEST_F(SceneTools, ACopyKeepsItsNameAndAMissingTemplateIsLogged) {
    const engine::SceneObject& wall = world.Spawn(R"({"name": "Wall"})");
    EXPECT_EQ(TemplateUtils::Instantiate(&wall)->name(), "Wall");
    EXPECT_EQ(TemplateUtils::Instantiate<Transform>(nullptr), nullptr);
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre("Instance is null"));
}

TEST_F(SceneTools, InsideMeansInsideOneColliderOfTheMask) {
    world.Spawn(R"({"layer": "Barrier", "children": [
        {"layer": "Barrier", "position": [0, 0, 0], "BoxCollider": {}},
        {"layer": "Barrier", "position": [0, 4, 0], "BoxCollider": {}}]})");
    const auto barriers = engine::LayerMask::Of(engine::Layers::FromName("Barrier"));
    EXPECT_TRUE(PhysicsUtils::IsInsideCollider({0.2f, 0.2f, 0}, barriers));
    EXPECT_FALSE(PhysicsUtils::IsInsideCollider({0.2f, 0.2f, 0}, ~barriers));
    // The point lies between the two boxes, inside their common bounds but in neither of them.
    EXPECT_FALSE(PhysicsUtils::IsInsideCollider({0, 2, 0}, barriers));
}

TEST_F(SceneTools, PaintingAClonedMeshSparesTheOriginal) {
    const engine::Mesh original(engine::MeshData{std::vector<engine::Vertex>(3), {0, 1, 2}});
    const auto clone = MeshExtensions::Clone(original);
    MeshExtensions::SetVertexColor(*clone, engine::Color::Black());
    EXPECT_EQ(clone->name(), "Clone");
    EXPECT_EQ(clone->data().vertices.at(2).color.r, 0);
    // Vertices start out with full red, so 255 here shows that the clone has vertex data of its
    // own.
    EXPECT_EQ(original.data().vertices[2].color.r, 255);
}

TEST(Pictures, WhatACameraSeesIsSavedAndLoadsAgain) {
    // Declared before the engine, so it is destroyed after it.
    const engine::Window window({.offscreen = true});
    test::TestEngine world;
    world.engine.Add<engine::Graphics>();
    world.Spawn(R"({"position": [0, 0, 2], "MeshRenderer": {"mesh": "@Meshes/Cube", "color": "#ff0000"}})");
    const auto file = world.dataDir.path() / "picture.png";
    // A file that does not exist yet gives null.
    EXPECT_EQ(TextureSpriteUtils::LoadSpritePNG(file), nullptr);

    engine::Texture target(engine::Bitmap({32, 16}));
    TextureSpriteUtils::Save(*world.Spawn(R"({"Camera": {}})").GetComponent<engine::Camera>(), target, file);
    const auto loaded = TextureSpriteUtils::LoadSpritePNG(file);
    ASSERT_EQ(loaded->size(), target.size());
    // The centre of the 32 by 16 picture, where the cube straight ahead of the camera must appear.
    const engine::Color32 middle = loaded->bitmap().At(16, 8);
    // Asks only that red dominates, since the drawn shade need not equal the material's colour.
    EXPECT_GT(middle.r, 2 * middle.g);
    // PNG loses nothing, so the loaded pixel must match the target exactly.
    EXPECT_EQ(middle, target.bitmap().At(16, 8));
}

}  // namespace
}  // namespace rollcall
