/*
 * Drives an Animator on a spawned stickman through triggers and time steps, and reads the outcome
 * from the bone positions of its Rig. Two poses that differ only in height turn the progress of a
 * fade into a number. Other tests cover the report at the end of a jump, the smoothness of loops,
 * bones placed by hand and a disabled animator.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Content.h"
#include "engine/core/Time.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

using enum HumanBone;

// Hands the animator a callback for the one name it knows and an empty function for others. The
// callback holds this, so the counter has to live as long as the callback may be called.
struct JumpCounter : Component {
    std::function<void()> FindAction(std::string_view name) override {
        if (name != "OnJumpComplete") return {};
        return [this] { ++jumps; };
    }
    int jumps = 0;
};

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // The constructor's body runs after the members are built, so the man already exists when
        // these poses are put, and SetTrigger has to find them by name later. Low keeps the rest
        // height and High adds 10, which makes lift() ten times the share of High in the blend.
        Content::Put("Characters/Poses/Low", R"({"type": "Pose"})");
        Content::Put("Characters/Poses/High", R"({"type": "Pose", "position": [0, 10, 0]})");
    }
    // Holds only while the man stands unscaled at the origin, since the rest posture knows nothing
    // of his transform.
    float lift() const { return rig.BonePosition(Hips).y - rig.restPosture()[Hips].position.y; }

    test::TestEngine game;
    SceneObject& man = game.Spawn(R"({"template": "@Characters/Stickman", "Animator": {"fade": 0.2}})");
    Animator& animator = *man.GetComponent<Animator>();
    Rig& rig = animator.rig();
};

TEST_F(AnimatorTest, AFreshBodySnapsAndLaterChangesFadeWithoutAJump) {
    animator.SetTrigger("High");
    // Read before any step: the first trigger has nothing to fade from and applies in full.
    EXPECT_NEAR(lift(), 10, 1e-3f);
    game.Step();

    animator.SetTrigger("Low");
    game.Step(5);
    // Five steps of 0.02 s are half of the 0.2 s fade, hence 5 of 10.
    EXPECT_NEAR(lift(), 5, 0.01f);
    animator.SetTrigger("High");
    // The new fade has to set out from the blended posture, not from Low, or the body would jump
    // to 0.
    EXPECT_NEAR(lift(), 5, 0.01f);

    Time::setTimeScale(0.5f);
    game.Step(10);
    // At half speed ten steps count for 0.1 s, half the fade, so the lift is midway between 5 and
    // 10. Eleven more steps take it past the end.
    EXPECT_NEAR(lift(), 7.5f, 0.01f);
    game.Step(11);
    EXPECT_NEAR(lift(), 10, 1e-3f);
}

TEST_F(AnimatorTest, AJumpReportsItsEndOnceUnlessItIsCutShort) {
    const auto& counter = *man.AddComponent<JumpCounter>();
    // JumpShort comes twice running to show that the same jump can be started again and reports
    // each time.
    for (const char* jump : {"JumpShort", "JumpShort", "JumpLong"}) {
        const int before = counter.jumps;
        animator.SetTrigger(jump);
        game.RunFor(0.2f);
        EXPECT_EQ(counter.jumps, before);
        game.RunFor(2);
        EXPECT_EQ(counter.jumps, before + 1);
    }
    animator.SetTrigger("JumpShort");
    game.RunFor(0.2f);
    animator.SetTrigger("Wheel");
    game.RunFor(2);
    // Still the three from the loop above: the jump cut short by Wheel adds none.
    EXPECT_EQ(counter.jumps, 3);
}

TEST_F(AnimatorTest, LoopsMoveWithoutASeamAndOutOfStepWithEachOther) {
    Animator& other = *game.Spawn(R"({"template": "@Characters/Stickman"})").GetComponent<Animator>();
    for (const char* loop : {"Idle", "Running", "Waving", "Dance"}) {
        SCOPED_TRACE(loop);
        animator.SetTrigger(loop);
        other.SetTrigger(loop);
        game.RunFor(0.5f);
        float travelled = 0, furthestApart = 0;
        for (int i = 0; i < 600; ++i) {
            const Vec3 before = rig.BonePosition(RightHand);
            // Triggering the loop that already plays must not restart it, or the hand would hardly
            // travel in these 600 steps.
            animator.SetTrigger(loop);
            game.Step(1, 0.005f);
            const Vec3 hand = rig.BonePosition(RightHand);
            ASSERT_LT(glm::distance(hand, before), 0.05f);
            travelled += glm::distance(hand, before);
            furthestApart = std::max(furthestApart, glm::distance(hand, other.rig().BonePosition(RightHand)));
        }
        EXPECT_GT(travelled, 0.1f);
        // Both men stand in the same place and were triggered together, so any distance between
        // their hands comes from a difference in phase.
        EXPECT_GT(furthestApart, 0.02f);
    }
}

TEST_F(AnimatorTest, AnUnknownTriggerIsReportedAndChangesNothing) {
    animator.SetTrigger("");
    animator.SetTrigger("Cartwheel");
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cartwheel")));
    EXPECT_EQ(animator.current(), "Idle");
}

TEST_F(AnimatorTest, PlacedBonesCarryTheRestInAnyOrderUntilTheNextStep) {
    man.transform().setLocalEulerAngles({0, 90, 0});
    man.transform().setLocalScale(Vec3(2));
    animator.SetTrigger("Low");
    game.Step();
    const Vec3 head = rig.BonePosition(Head), hips = rig.BonePosition(Hips), knee{3, 4, 5}, shift{0, 0, 7};
    const Vec3 shin = rig.BonePosition(LeftFoot) - rig.BonePosition(LeftLowerLeg);

    // The child is placed before its parent on purpose: moving the hips afterwards must carry the
    // head along but leave the knee where it was put. The turn and the scale of 2 would expose a
    // mix-up of local and world space.
    rig.SetBonePosition(LeftLowerLeg, knee);
    rig.SetBonePosition(Hips, hips + shift);
    EXPECT_LT(glm::distance(rig.BonePosition(LeftFoot), knee + shin), 1e-3f);
    EXPECT_LT(glm::distance(rig.BonePosition(Head), head + shift), 1e-3f);

    game.Step();
    EXPECT_LT(glm::distance(rig.BonePosition(Head), head), 1e-3f);
}

TEST_F(AnimatorTest, ADisabledAnimatorLeavesTheRigAlone) {
    animator.SetTrigger("High");
    game.Step();
    animator.setEnabled(false);
    animator.SetTrigger("Low");
    game.RunFor(1);
    // One second is five times the fade, so a change to Low would have been complete by now.
    EXPECT_NEAR(lift(), 10, 1e-3f);
}

}  // namespace
}  // namespace engine
