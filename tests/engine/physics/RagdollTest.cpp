/*
 * Kills stick-men in various poses and circumstances and follows their joints while physics takes
 * over from the animation. Killing starts a takeover of the given duration, during which limb
 * bodies exist already; the death is reported at its end. The helpers spawn a man, list the places
 * of his joints and measure how far his bones are pulled from their proper length. The tests read
 * these after the steps, since that is when the limbs have moved.
 */
#include "PhysicsFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Ragdoll.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

Ragdoll& Stickman(PhysicsFixture& t, Vec3 position, const std::string& trigger = "Idle") {
    SceneObject& man = t.Spawn(R"({"template": "@Characters/Stickman"})");
    man.transform().setPosition(position);
    man.GetComponentInChildren<Animator>()->SetTrigger(trigger);
    return *man.GetComponent<Ragdoll>();
}

std::vector<Vec3> Joints(const Ragdoll& man) {
    std::vector<Vec3> joints;
    joints.reserve(AllHumanBones.size());
    for (const HumanBone bone : AllHumanBones) joints.push_back(man.GetComponentInChildren<Rig>()->BonePosition(bone));
    return joints;
}

float WorstStretch(const Ragdoll& man) {
    const Rig& rig = *man.GetComponentInChildren<Rig>();
    float worst = 0;
    for (const HumanBone bone : AllHumanBones) {
        // The hips are the root and have no parent to measure a length from.
        if (bone == HumanBone::Hips) continue;
        const float length = glm::distance(rig.BonePosition(bone), rig.BonePosition(ParentOf(bone)));
        // The bone's own offset from its parent gives its proper length. Too long and too short
        // count alike.
        worst = std::max(worst, std::abs(length - glm::length(rig.BoneLocalPosition(bone))));
    }
    return worst;
}

TEST(Ragdoll, ComesToRestInOnePieceFromAnyPoseAndBlast) {
    for (const char* trigger : {"Idle", "Running", "Wheel", "Beam", "Wing", "Drive"}) {
        for (const float blast : {0.0f, 8.0f, 20.0f}) {
            SCOPED_TRACE(testing::Message() << trigger << " blast " << blast);
            PhysicsFixture t;
            t.Box("Thin ground", {0, -0.05f, 0}, {400, 0.1f, 400});
            Ragdoll& man = Stickman(t, {0, 0.7f, 0}, trigger);
            t.Step(5);
            // The blast waits for the report of death, when the limbs are there to be pushed. Its
            // centre is at z = -3, so it throws the man towards positive z.
            man.onDeath().Subscribe([&] {
                for (Body* limb : man.bodies())
                    limb->AddExplosionForce(blast, {0, 0, -3}, 8, 2, ForceMode::VelocityChange);
            });
            man.Kill(0.02f);
            t.Step(10);
            for (int step = 0; step < 400; ++step) {
                t.Step();
                // Checked after each step, because a limb torn off for a moment could be back in
                // place by the time the man lies still.
                ASSERT_LT(WorstStretch(man), 0.15f) << step;
            }

            const std::vector<Vec3> atRest = Joints(man);
            t.Step(10);
            // Exact equality: a ragdoll at rest must be asleep, not creeping.
            EXPECT_EQ(Joints(man), atRest);
            EXPECT_LT(WorstStretch(man), 0.02f);
            for (const HumanBone bone : AllHumanBones) {
                const bool isToes = bone == HumanBone::LeftToes || bone == HumanBone::RightToes;
                EXPECT_GT(atRest[IndexOf(bone)].y, isToes ? -0.02f : 0.04f);
                EXPECT_LT(atRest[IndexOf(bone)].y, 0.7f);
            }
            // The first joint ends beyond z = 2 if there was a blast, and short of it if the man
            // just collapsed.
            EXPECT_EQ(atRest[0].z > 2, blast > 0);
        }
    }
}

TEST(Ragdoll, TakesOverAcrossTheDurationAtItsCarriersSpeedAndReportsOnce) {
    PhysicsFixture t;
    Rigidbody& carrier = t.Player({});
    // The layer is set before the man is attached, so it goes to the carrier's own parts and not
    // to his.
    carrier.object().Visit(Inactive::Skip, [](SceneObject& part) { part.setLayer(Layers::FromName("Player")); });
    carrier.setUseGravity(false);
    Ragdoll& man = Stickman(t, {}, "Wheel");
    man.transform().SetParent(&carrier.transform());
    t.Drive(carrier, {0, 0, 12}, 5);
    EXPECT_TRUE(man.bodies().empty());

    int deaths = 0;
    man.onDeath().Subscribe([&] { ++deaths; });
    man.transform().SetParent(nullptr);
    man.Kill(0.2f);
    // A second kill changes nothing: the first one's 0.2 seconds still run, and make the ten steps
    // expected below.
    man.Kill(0);
    // The man has already left his parent, yet his limbs start with the speed he was carried at.
    EXPECT_EQ(man.hips()->velocity(), Vec3(0, 0, 12));
    for (int step = 1; step <= 15; ++step) {
        const std::vector<Vec3> before = Joints(man);
        t.Step();
        const std::vector<Vec3> after = Joints(man);
        // At speed 12 a step covers 0.24. The window around 0.12 admits that and the swing of the
        // limbs, but not a joint that snaps to another place.
        for (size_t i = 0; i < after.size(); ++i) ASSERT_THAT(after[i] - before[i], IsNear(Forward * 0.12f, 0.3f));
        // Comparing the count with a bool demands 0 before the tenth step and exactly 1 from then
        // on.
        ASSERT_EQ(deaths, step >= 10);
        ASSERT_EQ(man.dead(), step >= 10);
    }
    EXPECT_NEAR(man.hips()->velocity().z, 12, 0.6f);
}

TEST(Ragdoll, MayBeDestroyedAtAnyMomentOfItsDeath) {
    PhysicsFixture t;
    t.Ground();
    Ragdoll& early = Stickman(t, {});
    Ragdoll& atDeath = Stickman(t, {});
    Ragdoll& survivor = Stickman(t, {});
    early.onDeath().Subscribe([] { ADD_FAILURE(); });
    // Switches the man off from inside his own report of death, while the ragdoll is still busy
    // with it.
    atDeath.onDeath().Subscribe([&] { atDeath.object().SetActive(false); });
    for (Ragdoll* man : {&early, &atDeath, &survivor}) man->Kill(0.1f);
    // Comes at 0.04 seconds, in the midst of the takeover of 0.1, so this man's death must not be
    // reported. The others have to go on undisturbed.
    Destroy(&early.object(), 0.04f);
    t.Step(10);
    EXPECT_TRUE(early.bodies().empty());
    EXPECT_TRUE(atDeath.bodies().empty());
    EXPECT_TRUE(survivor.dead());
}

}  // namespace
}  // namespace engine
