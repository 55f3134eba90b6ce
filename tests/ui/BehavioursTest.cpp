/*
 * Runs the game's scene behaviours inside a test engine: movers and followers, arrangers,
 * appearance animations and the sight cone. Each test spawns a hierarchy from JSON, advances the
 * engine by steps or seconds, or calls the behaviour directly, and then reads the transforms,
 * materials or mesh that result. Expected values often rest on the default step of 0.02 s and on
 * defaults of the behaviours that the JSON leaves out, so changing either shifts the numbers here.
 */
#include "app/GameTypes.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "support/engine/Near.h"
#include "support/engine/TestEngine.h"
#include "tools/canvas/ConsistentScaleAppearanceAnimation.h"
#include "ui/behaviours/Arrangers.h"
#include "ui/behaviours/SightGenerator.h"

namespace rollcall {
namespace {

using engine::Transform;
using engine::Vec3;
using test::Near;
using testing::ElementsAre;

// A fresh engine for each test. The constructor registers the game's component types first, since
// the templates given to Spawn refer to them by name.
class Behaviours : public testing::Test {
protected:
    Behaviours() { RegisterGameTypes(engine::Service<engine::TypeRegistry>()); }

    Transform& Spawn(const std::string& json) { return world.Spawn(json).transform(); }

    // Where the arranger puts that many children, which all start at (9, 9, 9).
    std::vector<Vec3> Arranged(const std::string& arranger, int count) {
        // The arranger comes as a bare JSON member, and the braces turn it into a whole template.
        const Transform& root = Spawn("{" + arranger + "}");
        for (int i = 0; i < count; ++i) world.Spawn(R"({"position": [9, 9, 9]})", &root.transform());
        // The children were added after the arranger was spawned, so the layout is asked for
        // explicitly.
        root.GetComponent<TinyBehaviourArrange>()->Validate();
        std::vector<Vec3> places;
        for (const Transform* child : root.children()) places.push_back(child->localPosition());
        return places;
    }

    test::TestEngine world;
};

TEST_F(Behaviours, EachUpdateMethodStepsOnceAndNoneNever) {
    for (const auto& [method, degrees] :
         {std::pair{"None", 0}, {"PerFrame", 90}, {"PerFrameLate", 90}, {"PerPhysicsStep", 90}}) {
        // The doubled braces are how fmt writes a literal brace.
        const Transform& spinner = Spawn(fmt::format(R"({{"SimpleRotate": {{"_updateMethod": "{}"}}}})", method));
        world.Step(50, 0.01f);
        // 50 steps of 0.01 s turn 90 degrees, or 1.8 per step. The tolerance forgives a step or
        // two at the edges, but stepping twice per frame would reach 180.
        EXPECT_NEAR(spinner.eulerAngles().y, degrees, 4) << method;
    }
}

TEST_F(Behaviours, BackAndForthTurnsRoundAtItsEndsAndNeedsOneAxis) {
    const Transform& mover = Spawn(R"({"position": [1, 2, 3],
        "BackAndForthMovement": {"_updateMethod": "PerFrame", "_axis": "Z", "_speed": 3}})");
    world.RunFor(1);
    // Three units of travel leave it only one unit from its start, so it must have turned round on
    // the way.
    EXPECT_THAT(mover.position(), Near({1, 2, 4}));

    Spawn(R"({"BackAndForthMovement": {"_updateMethod": "PerFrame", "_axis": ["X", "Y"]}})");
    // Three frames with two axes set log a single error, not one per frame.
    world.Step(3);
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre(testing::HasSubstr("one axis")));
}

TEST_F(Behaviours, FollowersTrackTheirTargets) {
    const Transform& root = Spawn(R"({"children": [
        {"name": "Eye", "position": [1, 0, 0], "rotation": [0, 350, 0], "Camera": {}, "WaveMovement":
            {"_updateMethod": "PerFrame", "_frequency": 1, "_amplitude": 2, "_axis": [0, 1, 0], "_applyOrigin": true}},
        {"name": "Copy", "CopyPosition": {"_updateMethod": "PerFrameLate", "_target": "../Eye", "_offset": [0, 0, 5]},
            "LerpRotation": {"_updateMethod": "PerFrame", "_target": "../Eye", "_speed": 25}},
        {"name": "Sign", "Billboard": {"_updateMethod": "PerFrame", "_camera": "../Eye", "_direction": [0, 0, -1]}}]})");
    world.Step();
    // One step of 0.02 s at speed 25 covers half the way. The target is at 350, and the short way
    // there leads down through 0, hence 355 and not 175.
    EXPECT_NEAR(root.Find("Copy")->eulerAngles().y, 355, 0.01);
    world.Step(49);
    // After 50 steps, one second, the wave has lifted Eye by 2 * sin(1) above its origin. Copy
    // updates late in the frame and so sees where Eye is in this frame, not the last.
    EXPECT_THAT(root.Find("Copy")->position(), Near({1, 2 * std::sin(1.0f), 5}));
    EXPECT_THAT(root.Find("Sign")->forward(), Near(-root.Find("Eye")->forward()));
}

TEST_F(Behaviours, TheRunningLightHasOneDarkStep) {
    // No material for the off state is given, so an unlit lamp has none, which is how the loop
    // below tells them apart.
    const Transform& lights = Spawn(R"({"ConsistentSwitcher": {"_updateMethod": "PerFrame", "_duration": 0.03,
        "_matOn": {"type": "Material"}, "_renderers": ["Lamp"]},
        "children": [{"name": "Lamp", "MeshRenderer": {"mesh": "@Meshes/Cube"}, "repeat": {"count": 3}}]})");
    std::string seen;
    for (int step = 0; step < 5; ++step) {
        for (auto* lamp : lights.GetComponentsInChildren<engine::Renderer>())
            seen += lamp->sharedMaterial() ? '*' : '.';
        seen += ' ';
        // Two steps make 0.04 s, just over the 0.03 s duration, so the light moves on once per
        // look. The first look is taken before any step.
        world.Step(2);
    }
    // The cycle is four long for three lamps, with one step in which none is lit, and the fifth
    // look is back at the first lamp.
    EXPECT_EQ(seen, "*.. .*. ..* ... *.. ");
}

TEST_F(Behaviours, ArrangersLayOutCirclesGridsAndLines) {
    // The length is the radius. Four children stand a quarter turn apart, starting ahead on z and
    // going on to x.
    EXPECT_THAT(Arranged(R"("CircleArrangeChildren": {"_length": 2})", 4),
                ElementsAre(Near({0, 0, 2}), Near({2, 0, 0}), Near({0, 0, -2}), Near({-2, 0, 0})));
    // Two by two gives four cells, so the fifth child stays where it was.
    EXPECT_THAT(Arranged(R"("GridArrangeChildren": {"_cols": 2, "_rows": 2, "_gapV": 1, "_gapH": 3})", 5),
                ElementsAre(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 3), Vec3(1, 0, 3), Vec3(9, 9, 9)));
    // Child i, counted from 0, lies at i * (2 + i) along the axis, giving 0, 3 and 8, so the
    // axis's own length of 5 plays no part. The wave pushes it sideways by sin(i + 1).
    EXPECT_THAT(
        Arranged(
            R"("LineArrangeChildren": {"_axis": [0, 0, 5], "_gap": 2, "_gapOffsetPerStep": 1, "_waveAxis": [1, 0, 0]})",
            3),
        ElementsAre(Near({std::sin(1.0f), 0, 0}), Near({std::sin(2.0f), 0, 3}), Near({std::sin(3.0f), 0, 8})));
}

TEST_F(Behaviours, ScatteringAgainDoesNotAddUpAndCanBeUndone) {
    const Transform& root = Spawn(R"({"children": [{"name": "Rock", "position": [5, 0, 0]}],
        "RandomTrsOffsetForChildren": {"_randomPosition": true, "_minPositionOffset": [1, 0, 0],
            "_maxPositionOffset": [2, 0, 0], "_randomScale": true, "_uniform": true, "_maxScaleOffsetUniform": 1}})");
    auto* scatter = root.GetComponent<RandomTrsOffsetForChildren>();
    const Transform& rock = *root.Find("Rock");
    // Each run must start from the original place. Offsets of 1 to 2 that piled up over five runs
    // would carry the rock to at least 10, while the check allows 6 to 7.
    for (int i = 0; i < 5; ++i) scatter->Validate();
    EXPECT_THAT(rock.position(), Near({6.5f, 0, 0}, 0.5f));
    EXPECT_GT(rock.localScale().x, 1);
    // A uniform scale uses one random value for the axes.
    EXPECT_EQ(rock.localScale().x, rock.localScale().z);

    scatter->Restore();
    EXPECT_EQ(rock.position(), Vec3(5, 0, 0));
    EXPECT_EQ(rock.localScale(), Vec3(1));
}

TEST_F(Behaviours, ARingReplacesItsChildrenWithTurnedCopies) {
    const Transform& root = Spawn(R"({"children": [{"name": "Slat", "position": [1, 1, 1]},
        {"name": "Ring", "RoundCollidersCreator": {"_template": "../Slat", "_amount": 4}, "children": [{}]}]})");
    root.GetComponentInChildren<RoundCollidersCreator>()->Create();
    world.Step();
    const auto& slats = root.Find("Ring")->children();
    // The child that was there before is gone, or there would be five. The assertion also stops
    // the test before a missing element is indexed.
    ASSERT_EQ(slats.size(), 4u);
    EXPECT_EQ(slats[1]->name(), "Slat");
    // The copies sit at the ring's centre, whatever the template's own position is.
    EXPECT_EQ(slats[1]->localPosition(), Vec3(0));
    // Four copies are 90 degrees apart, so the second one's up direction has turned to z.
    EXPECT_THAT(slats[1]->up(), Near({0, 0, 1}));
}

TEST_F(Behaviours, AWobblePlaysAtStartUnlessToldNotTo) {
    const Transform& eager = Spawn(R"({"CanvasGroup": {}, "WobbleAnimation": {"duration": 0.1}})");
    const Transform& waiting = Spawn(R"({"CanvasGroup": {}, "WobbleAnimation": {"playAtStart": false}})");
    world.RunFor(0.14f);
    EXPECT_EQ(eager.GetComponent<engine::CanvasGroup>()->alpha(), 1);
    // A group whose wobble has not been played is kept invisible.
    EXPECT_EQ(waiting.GetComponent<engine::CanvasGroup>()->alpha(), 0);
}

TEST_F(Behaviours, TheStaggeredScaleInWaitsAsToldAndLeavesOutItemsThatStayAway) {
    const Transform& root = Spawn(R"({"ConsistentScaleAppearanceAnimation": {"items": ["A", "B", "C"]}, "children": [
        {"name": "A"}, {"name": "B", "ConsistentScaleAppearanceAnimationItem": {"delayBeforeAppear": 0.2}},
        {"name": "C", "ConsistentScaleAppearanceAnimationItem": {"delayBeforeAppear": 0.1}}]})");
    root.Find("B")->GetComponent<ConsistentScaleAppearanceAnimationItem>()->doNotAppearIf = [] { return true; };
    auto& animation = *root.GetComponent<ConsistentScaleAppearanceAnimation>();
    const auto scales = [&] {
        std::vector<float> x;
        for (const char* item : {"A", "B", "C"}) x.push_back(root.Find(item)->localScale().x);
        return x;
    };

    animation.StartValues();
    animation.Do(true);
    world.RunFor(1);
    // Do(true) leaves the items at zero scale, even a full second later.
    EXPECT_THAT(scales(), ElementsAre(0, 0, 0));

    // A takes 0.15 s, then C waits its 0.1 s and takes 0.15 s: B, and its wait, are left out.
    animation.Do(false);
    // C starts to wait when A is done at 0.15 s and begins to grow at 0.25 s, so at 0.2 s it is
    // still at zero.
    world.RunFor(0.2f);
    EXPECT_THAT(scales(), ElementsAre(1, 0, 0));
    // At 0.45 s C is just past its end at 0.4 s. Counting B's wait of 0.2 s would have put that
    // end at 0.6 s at the earliest.
    world.RunFor(0.25f);
    EXPECT_THAT(scales(), ElementsAre(1, 0, 1));
}

TEST_F(Behaviours, TheSightConeSeesThroughAllButTheBlockingLayers) {
    // The unit box reaches from 2 to 3 along z, so its near face is at 2.
    Spawn(R"({"layer": "Barrier", "position": [0, 0, 2.5], "BoxCollider": {}})");
    Spawn(R"({"position": [3, 0, 0], "BoxCollider": {}})");
    const Transform& eye = Spawn(R"({"SightGenerator": {"iterations": 2, "apertureAngle": 180,
        "hitMask": ["Default", "Barrier"], "hollowMask": ["Barrier"]}})");
    // The null entry shows that Generate empties the list first: two colliders are left, not three
    // entries.
    std::vector<engine::Collider*> seen{nullptr};
    eye.GetComponent<SightGenerator>()->Generate(&seen);
    EXPECT_EQ(seen.size(), 2u);

    const engine::MeshData& fan = engine::Scenes::current().FindComponent<engine::MeshRenderer>()->mesh()->data();
    // Two iterations over 180 degrees need three rays, at the left, ahead and at the right. With
    // the eye as vertex 0 they make two triangles.
    EXPECT_THAT(fan.indices, ElementsAre(0, 1, 2, 0, 2, 3));
    EXPECT_THAT(fan.vertices.at(1).position, Near({-5, 0, 0}));
    // The ray ahead ends at the barrier's near face.
    EXPECT_THAT(fan.vertices.at(2).position, Near({0, 0, 2}, 0.01f));
    // The ray to the right reports the box at x = 3 but runs on to the full range of 5, because
    // that box's layer is not in hollowMask.
    EXPECT_THAT(fan.vertices.at(3).position, Near({5, 0, 0}));
}

}  // namespace
}  // namespace rollcall
