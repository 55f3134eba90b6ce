/*
 * Drives the input tools with scripted pointers and keys and compares what they report or move.
 * The Catcher tests collect events in one string, so a single comparison covers their kind, number
 * and order. The others step the engine to chosen moments of an animation or gesture and check the
 * state there, with tight tolerances where something must come back to rest.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "tools/ToolsFixture.h"
#include "tools/cameras/CameraShake.h"
#include "tools/input/CastEventCatcher.h"
#include "tools/input/EventCatcherRepeater.h"

namespace rollcall {
namespace {

using engine::Vec2;
using engine::Vec3;
using test::Near;

class Catcher : public ToolsFixture {
protected:
    // The members below are initialised before this body runs, so the catcher already exists when
    // the handlers are attached.
    Catcher() {
        catcher.onDown.On([this] { heard += "down "; });
        catcher.onDrag.On([this] { heard += "drag "; });
        catcher.onUp.On([this] { heard += "up "; });
    }

    // Heard in full, this is "down drag up ". The pointer is lifted 200 pixels to the right of
    // where it was pressed.
    void Swipe(Vec2 from) {
        Pointer(Action::Down, from);
        Pointer(Action::Move, from + Vec2(200, 0));
        Pointer(Action::Up, from + Vec2(200, 0));
    }

    EventCatcher& catcher = Spawn<EventCatcher>(R"({"Canvas": {}, "children": [{"EventCatcher": {}}]})");
    std::string heard;
};

TEST_F(Catcher, ListsPointersInTheOrderOfPressingAndFollowsThem) {
    EXPECT_EQ(catcher.GetPointer(0), nullptr);
    Pointer(Action::Down, {100, 100}, 4);
    Pointer(Action::Down, {500, 500}, 2);
    ASSERT_EQ(catcher.pointerCount(), 2);
    // The order is that of pressing, not of the ids: 4 came before 2.
    EXPECT_EQ(catcher.GetPointer(0)->pointerId, 4);

    Pointer(Action::Up, {100, 100}, 4);
    Pointer(Action::Move, {700, 500}, 2);
    ASSERT_EQ(catcher.pointerCount(), 1);
    // With pointer 4 gone, pointer 2 has moved up to index 0.
    EXPECT_EQ(catcher.GetPointer(0)->position, Vec2(700, 500));
    EXPECT_EQ(heard, "down down up drag ");
}

TEST_F(Catcher, ABlockerHidesEverythingAndAMissedReleaseIsNotCountedTwice) {
    Pointer(Action::Down, {100, 100});
    // The entry only has to be present to block; the fixture stands in as its owner.
    catcher.blockers.push_back(this);
    Pointer(Action::Up, {100, 100});
    Swipe({100, 100});
    EXPECT_EQ(heard, "down ");
    // The release was hidden by the blocker, so the pointer is still listed.
    EXPECT_EQ(catcher.pointerCount(), 1);

    catcher.blockers.clear();
    Pointer(Action::Down, {100, 100});
    // Pressing with the same id takes over the stale entry instead of adding a second, yet it is
    // still announced as a press.
    EXPECT_EQ(catcher.pointerCount(), 1);
    EXPECT_EQ(heard, "down down ");
}

TEST_F(Catcher, CastsReportOnlyHitsAndSkipTheIgnoredLayer) {
    world.Spawn(R"({"position": [0, 0, 3], "BoxCollider": {}})").setLayer(engine::Layers::IgnoredByCasts);
    // A box one unit wide spans x from -1.05 to -0.05 here. A ray down the middle misses it by
    // 0.05, while a sphere has the width to touch it.
    world.Spawn(R"({"name": "Beside", "position": [-0.55, 0, 6], "BoxCollider": {}})");
    world.Spawn(R"({"name": "Ahead", "position": [0, 0, 9], "BoxCollider": {}})");
    RayCastEventCatcher ray;
    SphereCastEventCatcher sphere;
    ray.eventCatcher = sphere.eventCatcher = &catcher;
    ray.mainCamera = sphere.mainCamera = &Spawn<engine::Camera>(R"({"Camera": {}})");

    std::string hits;
    const auto note = [&](const engine::CastHit& hit) { hits += hit.collider->name() + " "; };
    ray.OnDown(100, note);
    // Too short to reach the box at 9, so it adds nothing to the hits.
    ray.OnDown(5, note);
    sphere.OnDown(100, note);
    // The swipe is lifted away from the middle, where this ray meets neither box, so nothing is
    // reported for it.
    ray.OnUp(100, note);
    Swipe({540, 960});
    EXPECT_EQ(hits, "Ahead Beside ");
}

using InputTools = ToolsFixture;

TEST_F(InputTools, TheTutorialHandMovesPressesAndHides) {
    auto& hand = Spawn<EventCatcherRepeater>(R"({"CanvasGroup": {},
        "EventCatcherRepeater": {"_imgCircle": "Circle", "_imgHand": "Hand", "_defaultFromPosition": [0, -50]},
        "children": [{"name": "Circle", "Image": {}}, {"name": "Hand", "Image": {}}]})");
    const auto* circle = hand.transform().Find("Circle")->GetComponent<engine::Image>();
    hand.Init(nullptr);
    hand.Hide(false);
    hand.Show(true);
    hand.MoveToFromDefault({80, 0}, 0.2f);
    // No frame has passed yet: the hand jumps to its default start at once and only then travels.
    EXPECT_THAT(hand.transform().anchoredPosition(), Near({0, -50, 0}));

    int touches = 0;
    EXPECT_FLOAT_EQ(hand.Touch([&] { ++touches; }).duration(), 0.55f);
    // 13 frames, or 0.26 s: the move of 0.2 s is over and the hand is pressed down, but the touch
    // of 0.55 s has not ended, so its callback is still due.
    world.RunFor(0.26f);
    EXPECT_THAT(hand.transform().anchoredPosition(), Near({80, 0, 0}));
    EXPECT_THAT(hand.transform().Find("Hand")->localScale(), Near(Vec3(0.9f)));
    EXPECT_EQ(hand.GetComponent<engine::CanvasGroup>()->alpha(), 1);
    EXPECT_EQ(circle->alpha(), 1);
    EXPECT_EQ(touches, 0);

    hand.Hide(true);
    world.RunFor(0.4f);
    // At 0.66 s the touch is past its end. Hiding the hand midway neither drops the callback nor
    // repeats it.
    EXPECT_EQ(touches, 1);
    EXPECT_FALSE(circle->object().activeSelf());
    EXPECT_FALSE(hand.object().activeSelf());
}

TEST_F(InputTools, AShakenCameraComesToRestExactlyWhereItWas) {
    auto& shake = Spawn<CameraShake>(R"({"position": [1, 2, 3], "CameraShake": {"shakeDuration": 0.5}})");
    world.RunFor(0.46f);
    // 0.46 s into a shake of 0.5 s, so the camera must still be off its place, though by no more
    // than 0.7 on an axis.
    EXPECT_NE(shake.transform().position(), Vec3(1, 2, 3));
    EXPECT_THAT(shake.transform().position(), Near({1, 2, 3}, 0.7f));
    world.RunFor(0.1f);
    // Compared exactly, so that even a tiny remainder, which would add up over many shakes, fails.
    EXPECT_EQ(shake.transform().position(), Vec3(1, 2, 3));
}

TEST_F(InputTools, AHandheldCameraKeepsItsSmallSwingAtAnUnevenFrameRate) {
    auto& camera = Spawn<engine::Transform>(R"({"position": [0, 2, 0], "HandheldCamera": {}})");
    engine::Service<engine::Input>().PushKey(engine::Key::W, true);
    float lowest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // Long and short frames alternate, 0.054 s a pair, which makes 8.1 s in all. A swing that
        // depended on even frames would leave the bounds below.
        world.Step(1, frame % 2 ? 0.004f : 0.05f);
        // DeltaAngle gives a signed angle, so a roll of 359 degrees counts as -1.
        ASSERT_LT(std::abs(engine::Math::DeltaAngle(0, camera.eulerAngles().z)), 2);
        ASSERT_NEAR(camera.position().y, 2, 0.13);
        lowest = std::min(lowest, engine::Math::DeltaAngle(0, camera.eulerAngles().z));
    }
    // Without this, a camera that never swung would pass the limits above.
    EXPECT_LT(lowest, -0.5);

    engine::Service<engine::Input>().PushKey(engine::Key::W, false);
    world.RunFor(2);
    EXPECT_THAT(camera.position(), Near({0, 2, 0}));
}

TEST_F(InputTools, TwoFingersPanAndPinchWithinTheLimits) {
    auto& camera =
        Spawn<engine::Camera>(R"({"Camera": {"orthographic": true, "orthographicSize": 96}, "PanAndZoom": {}})");
    Pointer(Action::Down, {300, 960}, 0);
    Pointer(Action::Move, {440, 960}, 0);
    Pointer(Action::Down, {640, 960}, 1);
    // One finger alone does not pan, though it moved by 140 pixels.
    EXPECT_EQ(camera.transform().position(), Vec3(0));

    Pointer(Action::Move, {600, 960}, 1);
    // The size of 96 shows 192 units on 1920 pixels, 10 pixels to a unit. The fingers' midpoint
    // went from 540 to 520, so the camera moves 2 units the other way.
    EXPECT_THAT(camera.transform().position(), Near({2, 0, 0}));
    // The fingers came closer, from 200 to 160 pixels, which would zoom out, but the size stays at
    // 96.
    EXPECT_EQ(camera.orthographicSize(), 96);
    Pointer(Action::Move, {640, 960}, 1);
    // Spreading by 40 pixels takes off 10, so 4 pixels make one unit. The next 430 would take off
    // 107.5, more than the 86 left, and the size stops at 0.1.
    EXPECT_EQ(camera.orthographicSize(), 86);
    Pointer(Action::Move, {1070, 960}, 1);
    EXPECT_EQ(camera.orthographicSize(), 0.1f);
}

}  // namespace
}  // namespace rollcall
