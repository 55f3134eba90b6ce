/*
 * Drives bodies whose rotation is frozen over seams, ramps, gaps and loose things, and checks
 * place and velocity between the steps. The fixture's Drive rewrites the level velocity before a
 * step and leaves the vertical part to the physics, so a hop or a fall shows up there. A step
 * lasts 0.02 seconds: speed 10 moves a body 0.2. Positions read between steps are blended and may
 * trail the latest step, which the interpolation test pins down.
 */
#include "PhysicsFixture.h"
#include "engine/core/Time.h"
#include "engine/streams/Streams.h"

namespace engine {
namespace {

const char* const Hulls[] = {R"("BoxCollider": {})", R"("SphereCollider": {})",
                             R"("CapsuleCollider": {"_direction": "Z"})"};

TEST(DrivenBody, CrossesSeamsAndLipsWithoutSnaggingOrHopping) {
    for (const char* hull : Hulls) {
        for (const float lip : {0.0f, 0.004f, 0.06f}) {
            for (const float speed : {3.0f, 11.0f, 30.0f}) {
                SCOPED_TRACE(testing::Message() << hull << " lip " << lip << " speed " << speed);
                PhysicsFixture t;
                constexpr float Start = 400;  // far enough for rounding to show
                for (int i = 0; i < 40; ++i) {
                    // The tops alternate between 0 and the lip. At speed 30 the run covers about
                    // 109 of the 132 units laid here.
                    t.Box("Floor", {0, i % 2 * lip - 0.5f, Start + i * 3.3f}, {8, 1, 3.3f});
                    t.Box("Side", {4.5f, 2, Start + i * 3.3f}, {1, 6, 3.3f});
                }
                Rigidbody& player = t.Player({3, 0, Start}, hull);
                t.Drive(player, {2, 0, speed}, 2);
                for (int step = 0; step < 180; ++step) {
                    const float before = player.position().z;
                    t.Drive(player, {2, 0, speed});
                    ASSERT_NEAR(player.position().z - before, speed * t.Frame, 0.006f) << step;
                    // The range works out as 0.004 to lip + 0.016: the body rides just above the
                    // floor, and no higher than the raised pieces require.
                    ASSERT_NEAR(player.position().y, lip / 2 + 0.01f, lip / 2 + 0.006f) << step;
                    ASSERT_LE(player.velocity().y, 0.01f) << step;
                }
                // The sideways speed of 2 keeps pressing the hull, half a unit wide to each side,
                // against the wall's face at x = 4.
                EXPECT_NEAR(player.position().x, 3.5f, 0.02f);
            }
        }
    }
}

TEST(DrivenBody, ClimbsARampOfSeveralPiecesAndFliesOffItsEnd) {
    for (const char* hull : Hulls) {
        SCOPED_TRACE(hull);
        PhysicsFixture t;
        t.Ground();
        Transform& ramp = SceneObject::Create("Ramp")->transform();
        // The ramp's foot stands 0.03 above the ground, so the climb begins with a small lip.
        ramp.setPosition({0, 0.03f, 5});
        ramp.setEulerAngles({-15, 0, 0});
        for (const float z : {2.0f, 6.0f, 10.0f}) t.Box("Piece", {0, -0.5f, z}, {8, 1, 4}, &ramp);
        const Vec3 top = ramp.TransformPoint({0, 0, 12});

        Rigidbody& player = t.Player({}, hull);
        t.Drive(player, {0, 0, 10}, 35);
        // The checks stop 1.5 short of the top, before the hull begins to leave the ramp.
        while (player.position().z < top.z - 1.5f) {
            const Vec3 before = player.position();
            t.Drive(player, {0, 0, 10});
            ASSERT_GT(player.position().z - before.z, 0.18f);
            ASSERT_NEAR(player.velocity().y, 2.4f, 0.5f);
        }
        // Sixteen steps cover 3.2 units, which ends about 1.7 past the edge. The body must still
        // be above it there, carried by the upward speed of the climb.
        t.Drive(player, {0, 0, 10}, 16);
        EXPECT_GT(player.position().y, top.y + 0.1f);
    }
}

TEST(DrivenBody, KeepsItsSpeedWhileItsShapeTiltsAndGrows) {
    PhysicsFixture t;
    for (int i = 0; i < 30; ++i) t.Box("Floor", {0, -0.5f, i * 2.0f}, {8, 1, 2});
    Rigidbody& player = t.Player({});
    Transform& hull = *player.transform().Find("Hull");
    t.Drive(player, {0, 0, 10});
    for (int step = 1; step <= 200; ++step) {
        hull.setLocalEulerAngles({10 * std::sin(step * 0.13f), 0, 30 * std::sin(step * 0.2f)});
        // Half the new height is 0.8 while the hull's centre is 0.5 above the origin, so the hull
        // suddenly reaches 0.3 into the floor. It has to be lifted out without gaining upward
        // velocity.
        if (step == 100) hull.setLocalScale({2, 1.6f, 3});
        t.Drive(player, {0, 0, 10});
        ASSERT_NEAR(player.position().z, step * 0.2f, 0.1f) << step;
        ASSERT_LE(player.velocity().y, 0.05f) << step;
    }
    t.Step(30);
    EXPECT_NEAR(hull.GetComponent<Collider>()->bounds().min().y, 0, 0.02f);
}

TEST(DrivenBody, FallsIntoAGapUnlessGravityIsOff) {
    for (const bool gravity : {true, false}) {
        PhysicsFixture t;
        t.Box("Near", {0, -0.5f, 0}, {8, 1, 4});
        // The gap runs from z = 2 to 8. This block's top is level with the near one, but it
        // reaches down to -4, so a body that has fallen is stopped by its face.
        t.Box("Far", {0, -2, 18}, {8, 4, 20});
        Rigidbody& player = t.Player({});
        player.setUseGravity(gravity);
        t.Drive(player, {0, 0, 8}, 75);
        EXPECT_EQ(player.position().y < -1, gravity);
        EXPECT_EQ(player.position().z > 11, !gravity);
    }
}

TEST(DrivenBody, ShovesLooseBodiesAndIsPushedByMovingSolids) {
    PhysicsFixture t;
    t.Ground();
    Rigidbody& brick = t.Brick({0, 0.25f, 3});
    t.RunFor(3);
    Rigidbody& player = t.Player({});
    t.Drive(player, {0, 0, 5}, 51);
    // Fifty-one steps of 0.1 would make 5.1; the position read between steps is one step behind.
    EXPECT_NEAR(player.position().z, 5, 0.01f);
    EXPECT_GT(brick.position().z, 5.5f);

    Transform& board = t.Box("Board", {-2, 0.5f, 5}, {1, 1, 1}).transform();
    for (int i = 0; i < 60; ++i) {
        // The board has no Rigidbody and is moved by its transform alone. After 60 moves it is
        // centred at x = 1 with its face at 1.5, which puts the player's centre at 2.
        board.setPosition(board.position() + Right * 0.05f);
        t.Drive(player, {});
    }
    EXPECT_NEAR(player.position().x, 2, 0.1f);
}

TEST(Interpolation, FramesSeeEvenMotionAndStepsSeeTheTruth) {
    for (const bool kinematic : {false, true}) {
        PhysicsFixture t;
        Rigidbody& body = t.Player({});
        body.setUseGravity(false);
        body.setVelocity({0, 0, 10});
        body.setKinematic(kinematic);
        float truth = 0;
        Streams::EveryPhysicsStep().Subscribe([&] {
            // Inside a step the body must be exactly where the last step left it, not at the
            // blended place that frames see.
            EXPECT_NEAR(body.position().z, truth, 1e-3f);
            truth += 10 * Time::deltaTime();
            if (kinematic) body.transform().setPosition({0, 0, truth});
        });

        constexpr float Frame = 1.0f / 144;
        // Frames of 1/144 are shorter than a step, so some pass without one. These first ten let
        // the blending get going before the motion is measured.
        t.Step(10, Frame);
        for (int frame = 0; frame < 50; ++frame) {
            const float before = body.position().z;
            t.Step(1, Frame);
            ASSERT_NEAR(body.position().z - before, 10 * Frame, 1e-3f);
        }

        // Truth is reset in the same statement, or the subscriber would pull a kinematic body
        // back. The range of about 100 to 100.5 rules out a frame blended from the old place.
        body.transform().setPosition({0, 0, truth = 100});
        for (int frame = 0; frame < 6; ++frame) {
            t.Step(1, Frame);
            EXPECT_NEAR(body.position().z, 100.25f, 0.251f);
        }
    }
}

}  // namespace
}  // namespace engine
