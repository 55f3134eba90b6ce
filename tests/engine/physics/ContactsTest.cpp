/*
 * Stands colliders in a fresh engine, moves bodies through or onto them for a counted number of
 * steps, and compares the contact reports with the expected ones. Trigger reports land as strings
 * in the fixture's list in the order they arrive, while stays and solid collisions are counted by
 * subscribers of their own. A subscription has to be made before the steps whose reports it should
 * catch. The compound-body test empties the list between its phases, so that a report of one phase
 * cannot pass for one of the next.
 */
#include "PhysicsFixture.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Contacts, AFastBodyMissesNoThinTriggerAndPassesNoThinWall) {
    for (const bool driven : {true, false}) {
        // A step at speed 30 covers 0.6, so the starts from 0 to 0.56 put the ends of the steps at
        // nine different offsets from the thin shapes.
        for (float start = 0; start < 0.6f; start += 0.07f) {
            SCOPED_TRACE(testing::Message() << driven << " from " << start);
            PhysicsFixture t;
            // "Second" is made before "First", so the order of creation cannot produce the
            // expected order of reports.
            t.Trigger("Second", {0, 0, 5.1f}, {4, 4, 0.01f});
            t.Trigger("First", {0, 0, 5}, {4, 4, 0.01f});
            t.Box("Wall", {0, 0, 10}, {40, 40, 0.02f});
            Rigidbody& body = t.Brick({0, 0, start}, Vec3(0.2f));
            body.setFreezeRotation(driven);
            body.setUseGravity(false);
            t.Listen(body.object());
            t.Drive(body, {0, 0, 30}, 40);
            EXPECT_THAT(t.heard, testing::UnorderedElementsAre("+First", "+Second", "-First", "-Second"));
            EXPECT_EQ(t.heard.at(0), "+First");
            // The wall's face is at 9.99 and half the body is 0.1, so they touch at 9.89, within
            // the allowed 9.72 to 9.98.
            EXPECT_NEAR(body.position().z, 9.85f, 0.13f);
        }
    }
}

TEST(Contacts, ATeleportSkipsWhatLiesBetweenButMovePositionDoesNot) {
    PhysicsFixture t;
    t.Trigger("Line", {0, 0, 5}, {4, 4, 0.1f});
    Rigidbody& body = t.Brick({});
    body.setKinematic(true);
    t.Listen(body.object());
    t.Step();
    // Setting the transform jumps over the line at 5. MovePosition later sweeps the same stretch
    // backwards, and so enters and leaves it.
    body.transform().setPosition({0, 0, 10});
    t.Step(2);
    EXPECT_THAT(t.heard, IsEmpty());
    body.MovePosition({});
    t.Step(2);
    EXPECT_THAT(t.heard, ElementsAre("+Line", "-Line"));
}

TEST(Contacts, ACompoundBodyReportsTheChildrenItHasNow) {
    PhysicsFixture t;
    t.Ground();
    t.Trigger("Zone", {0, 5, 0}, {4, 2, 4});
    Rigidbody& player = t.Player({});
    Collider& sensor = t.Trigger("Sensor", {0, 5, 0}, Vec3(1), &player.transform());
    t.Listen(player.object());
    t.Step(2);
    // The hull is far below the zone, which spans heights 4 to 6; it is the sensor at 5 that
    // brings the body in.
    EXPECT_THAT(t.TakeHeard(), ElementsAre("+Zone"));

    Destroy(&sensor.object());
    Destroy(&player.transform().Find("Hull")->object());
    t.Step();
    t.Box("Taller", {0, 0, 0}, {1, 1, 1}, &player.transform());
    Collider& swapped = t.Trigger("Swapped", {0, 20, 0}, Vec3(1));
    t.Step(2);
    swapped.transform().SetParent(&player.transform());
    swapped.transform().setLocalPosition({0, 4.5f, 0});
    t.Step(20);
    // Destroying the sensor inside the zone adds no "-Zone". The one report comes from the new
    // child, at 0.5 + 4.5 = 5.
    EXPECT_THAT(t.TakeHeard(), ElementsAre("+Zone"));
    // The new box reaches 0.5 below the body's origin, so the body rests that much higher than it
    // did on its hull.
    EXPECT_NEAR(player.position().y, 0.5f, 0.02f);
    EXPECT_EQ(swapped.attachedRigidbody(), &player);

    // Off and on again between two steps counts as a new arrival, with no exit for the old one.
    swapped.object().SetActive(false);
    swapped.object().SetActive(true);
    t.Step();
    EXPECT_THAT(t.TakeHeard(), ElementsAre("+Zone"));

    swapped.transform().SetParent(nullptr);
    swapped.transform().setPosition({0, 20, 0});
    t.Step();
    EXPECT_THAT(t.TakeHeard(), IsEmpty());
}

TEST(Contacts, BothCollidersAndBothBodiesHearOnceAndABodyNeverMeetsItself) {
    PhysicsFixture t;
    for (const std::string name : {"A", "B"}) {
        SceneObject& body = t.Spawn(R"({"Rigidbody": {"_isKinematic": true}})");
        t.Listen(body);
        t.Listen(t.Trigger(name, {name == "A" ? 0 : 0.9f, 0, 0}, Vec3(1), &body.transform()).object());
        // This box overlaps its own body's trigger (for A, -0.75 to -0.25 against -0.5 to 0.5),
        // yet no "+Own" may be heard. The two triggers share 0.4 to 0.5, and each name comes twice
        // because body and trigger both listen.
        t.Box("Own", {name == "A" ? -0.5f : 1.4f, 0, 0}, Vec3(0.5f), &body.transform());
    }
    t.Step(3);
    EXPECT_THAT(t.heard, testing::UnorderedElementsAre("+A", "+A", "+B", "+B"));
}

TEST(Contacts, TheSeamOfTwoWallsCostsOnlyOne) {
    PhysicsFixture t;
    t.Ground();
    Collider& left = t.Trigger("Left", {-2, 1, 3}, {4, 2, 1});
    Collider& right = t.Trigger("Right", {2, 1, 3}, {4, 2, 1});
    Rigidbody& player = t.Player({});
    t.Listen(player.object());
    int heardByWall = 0;
    Contacts::TriggerEnter(left.object()).Subscribe([&](Collider* other) { heardByWall += other->name() == "Hull"; });
    // The hull straddles x = 0 and reaches both walls in the same step. The first report switches
    // both off, so the one for Right must be dropped, while Left's own listener is still told.
    Contacts::TriggerEnter(player.object()).Subscribe([&](Collider*) {
        left.setEnabled(false);
        right.object().SetActive(false);
    });
    t.Drive(player, {0, 0, 10}, 30);
    EXPECT_THAT(t.heard, ElementsAre("+Left"));
    EXPECT_EQ(heardByWall, 1);
}

TEST(Contacts, StaticTriggersStayLeaveAndObeyTheLayers) {
    PhysicsFixture t;
    Collider& zone = t.Trigger("Zone", {}, Vec3(2));
    zone.object().setLayer(Layers::FromName("Player"));
    Collider& solid = t.Box("Solid", {1.2f, 0, 0}, Vec3(1));
    t.Listen(zone.object());
    int stays = 0;
    Contacts::TriggerStay(zone.object()).Subscribe([&](Collider*) { ++stays; });
    t.Step(4);
    // The step that reports the enter reports no stay, so four steps give three.
    EXPECT_EQ(stays, 3);

    solid.object().setLayer(Layers::FromName("Destructed"));
    t.Step();
    solid.object().setLayer(Layers::Default);
    t.Step();
    // Their bounds still overlap; their shapes do not.
    solid.transform().setPosition({1.5f, 0, 1.5f});
    // Turned, the solid's bounds start at 1.5 - 0.707 = 0.793, inside the zone's 1. Along the
    // diagonal its face is at 2.121 - 0.5 = 1.621, beyond the zone's corner at 1.414.
    solid.transform().setEulerAngles({0, 45, 0});
    t.Step();
    EXPECT_THAT(t.heard, ElementsAre("+Solid", "-Solid", "+Solid", "-Solid"));
    EXPECT_EQ(stays, 3);
}

TEST(Contacts, ACollisionBeginsStaysAndEnds) {
    for (const bool driven : {true, false}) {
        PhysicsFixture t;
        Collider& ground = t.Ground();
        Rigidbody& body = t.Brick({3, 0.4f, 0});
        body.setFreezeRotation(driven);
        int enters = 0, stays = 0, exits = 0;
        Contacts::CollisionEnter(body.object()).Subscribe([&](const Collision& collision) {
            ++enters;
            EXPECT_EQ(collision.collider, &ground);
            EXPECT_THAT(collision.normal, IsNear(Up, 0.01f));
            EXPECT_THAT(collision.point, IsNear(Vec3(3, 0, 0), 0.6f));
        });
        Contacts::CollisionStay(ground.object()).Subscribe([&](const Collision& collision) {
            // The ground hears the same contact with the normal reversed: up for the brick is down
            // for the ground.
            stays += collision.normal.y < -0.99f;
        });
        Contacts::CollisionExit(body.object()).Subscribe([&](const Collision&) { ++exits; });
        t.Step(50);
        EXPECT_EQ(enters, 1);
        // Part of the 50 steps goes into the fall from 0.4 to 0.25, so the count has a lower bound
        // and no exact value.
        EXPECT_GT(stays, 35);
        EXPECT_EQ(exits, 0);
        body.AddForce(Up * 5.0f, ForceMode::VelocityChange);
        t.Step(5);
        EXPECT_EQ(exits, 1);
    }
}

}  // namespace
}  // namespace engine
