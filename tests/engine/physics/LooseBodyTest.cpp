/*
 * Lets free bodies fall, settle, sleep and be disturbed, then compares where they lie with heights
 * worked out from the shapes. Most tests first run long enough for things to come to rest, because
 * the later checks depend on a settled or sleeping start. Where a test demands exact equality
 * instead of a tolerance, it is checking sleep or repeatability, and a tiny drift is a failure.
 * The last test adds wheels and checks that they carry, push and turn a body.
 */
#include "PhysicsFixture.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

TEST(LooseBody, IgnoresPushesWhileKinematicAndFliesOnceFreed) {
    PhysicsFixture t;
    t.Ground();
    Rigidbody& brick = t.Brick({0, 2, 0});
    brick.setKinematic(true);
    brick.AddForce(Up * 9.0f, ForceMode::VelocityChange);
    t.Step(10);
    EXPECT_EQ(brick.position(), Vec3(0, 2, 0));

    brick.setKinematic(false);
    brick.AddForce(Forward * 5.0f, ForceMode::VelocityChange);
    // The velocity holds the new push alone, so the one given while kinematic was not saved up. It
    // can be read at once, before a step.
    EXPECT_EQ(brick.velocity(), Forward * 5.0f);
    t.RunFor(5);
    EXPECT_GT(brick.position().z, 3);
    EXPECT_NEAR(brick.position().y, 0.25f, 0.02f);
    // Exactly zero, which a body that is still settling would not show.
    EXPECT_EQ(brick.velocity(), Vec3(0));
}

TEST(LooseBody, WakesWhenItsSupportGoesOrItIsTeleportedOrPushed) {
    // Three of the changes touch the shelf and two the brick; after any of them the brick must end
    // on the ground. A sleeping brick that is not woken would stay in the air at 2.75.
    const std::function<void(Collider&, Rigidbody&)> changes[] = {
        [](Collider& shelf, Rigidbody&) { shelf.setEnabled(false); },
        [](Collider& shelf, Rigidbody&) {
            shelf.transform().setPosition({9, 2, 0});
        },
        [](Collider& shelf, Rigidbody&) { shelf.setTrigger(true); },
        [](Collider&, Rigidbody& brick) {
            brick.transform().setPosition({9, 2, 0});
        },
        [](Collider&, Rigidbody& brick) { brick.AddForce(Right * 8.0f, ForceMode::VelocityChange); }};
    for (const auto& change : changes) {
        PhysicsFixture t;
        t.Ground();
        Collider& shelf = t.Box("Shelf", {0, 2, 0}, {3, 1, 3});
        Rigidbody& brick = t.Brick({0, 3, 0});
        t.RunFor(4);
        // The shelf's top is at 2.5 and half the brick is 0.25. If this fails, the change would be
        // tried on a brick that never settled.
        ASSERT_NEAR(brick.position().y, 2.75f, 0.02f);
        change(shelf, brick);
        t.RunFor(2);
        EXPECT_NEAR(brick.position().y, 0.25f, 0.02f);
    }
}

// The pieces of a broken pane, under a turned parent, where their rotations do not survive the trip through the parent
// exactly: each settles, goes to sleep and then costs nothing, however long it lies there.
TEST(LooseBody, PiecesUnderATurnedParentFallAsleepAndStayPut) {
    PhysicsFixture t;
    t.Ground();
    const Transform& pane = t.Spawn(R"({"rotation": [0, 33, 0], "children": [
        {"position": [-0.85, 0.45, 0], "rotation": [8, 14, 20], "Rigidbody": {"_mass": 0.3},
         "BoxCollider": {"_size": [0.6, 0.6, 0.14]},
         "repeat": [{"count": 3, "step": [0.85, 0.05, 0.05]}, {"count": 3, "step": [0, 0.8, 0.05]}]}]})")
                                .transform();
    t.RunFor(10);
    std::vector<std::pair<Vec3, Quat>> lying;
    // The two repeats make 3 x 3 = 9 pieces. They are matched by index later, which works because
    // no child is added or removed.
    for (const Transform* piece : pane.children()) lying.emplace_back(piece->position(), piece->rotation());
    t.RunFor(2);
    for (size_t i = 0; i < lying.size(); ++i) {
        const Transform& piece = *pane.children()[i];
        EXPECT_EQ(piece.position(), lying[i].first) << i;
        EXPECT_EQ(piece.rotation(), lying[i].second) << i;
        EXPECT_EQ(piece.object().GetComponent<Rigidbody>()->velocity(), Vec3(0)) << i;
    }
}

TEST(LooseBody, ItsShapeFollowsItsChildrenAndItsScale) {
    PhysicsFixture t;
    t.Ground();
    Rigidbody& table = t.Brick({0, 3, 0}, {2, 0.2f, 2});
    Collider& foot = t.Box("Foot", {0, -1, 0}, {2, 1, 2}, &table.transform());
    t.RunFor(4);
    // The foot spans 1.5 to 0.5 below the table's centre, so the table rests at 1.5. Halving the
    // scale halves that to 0.75, and without the foot half the slab remains: 0.1 x 0.5 = 0.05.
    EXPECT_NEAR(table.position().y, 1.5f, 0.03f);

    table.transform().setLocalScale(Vec3(0.5f));
    t.RunFor(2);
    EXPECT_NEAR(table.position().y, 0.75f, 0.03f);
    Destroy(&foot.object());
    t.RunFor(2);
    EXPECT_NEAR(table.position().y, 0.05f, 0.03f);
    // A scale of zero leaves a shape without volume. No resting height is expected, just a
    // position that is not NaN or infinite.
    table.transform().setLocalScale(Vec3(0));
    t.RunFor(1);
    EXPECT_TRUE(std::isfinite(glm::length(table.position())));
}

TEST(LooseBody, AnExplosionFadesWithDistanceAndLifts) {
    PhysicsFixture t;
    struct Case {
        float distance, upwards;
        Vec3 velocity;
    };
    // The strength is 20 x (1 - distance / 8). At 4 that is 10, and a centre lowered by 3 gives
    // the direction (0, 3, 4) / 5, hence (0, 6, 8); the fading still uses the 4, not the 5. At 0
    // the push goes straight up, and at 9 there is none. The one aslant push is also the one that
    // spins the brick.
    for (const auto& [distance, upwards, velocity] :
         {Case{2, 0, {0, 0, 15}}, Case{4, 3, {0, 6, 8}}, Case{0, 0, {0, 20, 0}}, Case{9, 2, {}}}) {
        Rigidbody& brick = t.Brick({0, 0, distance});
        brick.AddExplosionForce(20, {}, 8, upwards, ForceMode::VelocityChange);
        EXPECT_THAT(brick.velocity(), IsNear(velocity, 1e-3f));
        EXPECT_EQ(brick.angularVelocity() != Vec3(0), distance == 4);
    }
}

TEST(LooseBody, ABlastRepeatsExactlyWhereverMemoryFalls) {
    // Lives outside the lambda, so the strings of the first run are still held during the second
    // and its lengths differ. The bricks then fall at other addresses, and a result that depends
    // on pointer order would change.
    std::vector<std::string> clutter;
    const auto run = [&] {
        PhysicsFixture t;
        t.Ground();
        std::vector<Rigidbody*> bricks;
        for (int i = 0; i < 40; ++i) {
            const int row = i / 8, column = i % 8;
            clutter.emplace_back(clutter.size() * 37 % 700, ' ');
            bricks.push_back(&t.Brick({column - 3.5f, row * 0.5f + 0.25f, 0}));
            bricks.back()->AddExplosionForce(8, {0.3f, 1, -1}, 5, 1, ForceMode::VelocityChange);
        }
        t.RunFor(3);
        std::vector<Vec3> places;
        places.reserve(bricks.size());
        for (const Rigidbody* brick : bricks) places.push_back(brick->position());
        return places;
    };
    // Compared without tolerance, since a different order of solving would show first in the last
    // digits.
    EXPECT_EQ(run(), run());
}

TEST(WheelCollider, CarriesDrivesAndSteersItsBody) {
    PhysicsFixture t;
    t.Ground();
    SceneObject& car = t.Spawn(R"({"position": [0, 1, 0], "Rigidbody": {"_mass": 100},
        "BoxCollider": {"_size": [2, 0.4, 3]}, "children": [{"position": [-1, 0, -1.5], "WheelCollider": {},
        "repeat": [{"count": 2, "step": [2, 0, 0]}, {"count": 2, "step": [0, 0, 3]}]}]})");
    t.RunFor(2);
    EXPECT_NEAR(car.transform().position().y, 0.75f, 0.02f);

    const auto wheels = car.GetComponentsInChildren<WheelCollider>();
    for (WheelCollider* wheel : wheels) wheel->setMotorTorque(25);
    t.RunFor(2);
    // Four units in two seconds from rest is an acceleration of 2, so the four wheels together
    // push the mass of 100 with a force of 200.
    EXPECT_THAT(car.transform().position(), IsNear(Vec3(0, 0.75f, 4), 0.5f));

    // The wheels in front of the middle steer and the rear ones stay straight, so the car turns
    // towards positive x.
    for (WheelCollider* wheel : wheels) wheel->setSteerAngle(wheel->transform().localPosition().z > 0 ? 20 : 0);
    t.RunFor(1.5f);
    EXPECT_GT(car.transform().forward().x, 0.4f);
    EXPECT_GT(car.transform().position().x, 1.5f);
}

}  // namespace
}  // namespace engine
