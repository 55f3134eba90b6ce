/*
 * Builds poses from snippets of JSON and compares the resulting Posture with the skeleton's rest
 * posture. Shape puts each snippet into Content, lets the Skeleton find it as a motion and samples
 * it at time 0; Length then measures a bone from its parent. The tests go through turns, reaching,
 * resizing, poses built on a base, and the errors for faulty fields.
 */
#include <gmock/gmock.h>

#include "engine/animation/Skeleton.h"
#include "engine/assets/Content.h"
#include "engine/core/Error.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

using enum HumanBone;

class PoseTest : public testing::Test {
protected:
    // Takes the fields without their outer braces, as they are spliced in after the type. The
    // counter gives each pose a name of its own, so that one call never meets the pose of another.
    // Errors in the fields pass through to the caller.
    Posture Shape(const std::string& fields) {
        const std::string name = "Test" + std::to_string(_made++);
        Content::Put("Characters/Poses/" + name, R"({"type": "Pose", )" + fields + "}");
        return skeleton.FindMotion(name)->Sample(0);
    }
    // Measured from the parent's joint, so the length of a LowerLeg is that of the thigh, and the
    // length of a Foot that of the shin.
    static float Length(const Posture& posture, HumanBone bone) {
        return glm::distance(posture[bone].position, posture[ParentOf(bone)].position);
    }

    test::TestEngine game;
    const Skeleton& skeleton = Content::Load<Skeleton>("Characters/Skeleton");
    const Posture& rest = skeleton.rest();

private:
    int _made = 0;
};

TEST_F(PoseTest, TheStickmanStandsOnTheOriginAndIsOneStairTall) {
    EXPECT_NEAR(rest.bounds().min().y, 0, 0.01f);
    EXPECT_NEAR(rest.bounds().max().y, 1.5f, 0.01f);
}

TEST_F(PoseTest, TurnsKeepLengthsAndMirrorAcrossAPair) {
    const Posture posture =
        Shape(R"("turn": {"Spine": [30, 0, 0], "UpperArm": [10, 20, 90], "LowerArm": [-40, 0, 0]})");
    for (HumanBone bone : AllHumanBones) {
        EXPECT_NEAR(Length(posture, bone), Length(rest, bone), 1e-4f);
        // The fields name UpperArm and LowerArm without a side, so both arms must turn, each as
        // the mirror image of the other.
        EXPECT_LT(glm::distance(posture[bone].position, posture.Mirrored()[bone].position), 1e-4f);
    }
    EXPECT_GT(posture[RightHand].position.y, posture[RightUpperArm].position.y);
    EXPECT_GT(posture[Head].position.z, 0.2f);
    // The spine's turn of 30 degrees carries the head along: its forward direction then points
    // down by sin 30, or -0.5, which is within the limit of -0.4.
    EXPECT_LT((posture.headRotation * Forward).y, -0.4f);
}

TEST_F(PoseTest, ALimbBendsToANearTargetAndStretchesToAFarOne) {
    // The left target lies close enough for the knee to bend with both parts of the leg at rest
    // length. The right one, a unit below the ground, is out of reach, so thigh and shin grow.
    const Posture posture = Shape(R"("reach": {"LeftFoot": [-0.1, 0.3, 0], "RightFoot": [0.1, -1, 0]})");
    EXPECT_NEAR(posture[LeftFoot].position.y, 0.3f, 1e-4f);
    EXPECT_NEAR(Length(posture, LeftLowerLeg), Length(rest, LeftLowerLeg), 1e-4f);
    EXPECT_NEAR(Length(posture, LeftFoot), Length(rest, LeftFoot), 1e-4f);
    EXPECT_GT(posture[LeftLowerLeg].position.z, 0.1f);

    EXPECT_NEAR(posture[RightFoot].position.y, -1, 1e-4f);
    // The stretch is shared between thigh and shin instead of falling on one of them, while the
    // toes keep their length.
    EXPECT_NEAR(Length(posture, RightFoot), Length(posture, RightLowerLeg), 0.01f);
    EXPECT_NEAR(Length(posture, RightToes), Length(rest, RightToes), 1e-4f);
}

TEST_F(PoseTest, ResizingTouchesOnlyTheNamedBones) {
    // The single bone has the last word over its group: Legs doubles both legs, and LeftUpperLeg
    // sets the left thigh back to 1.
    const Posture posture = Shape(R"("stretch": {"Legs": 2, "LeftUpperLeg": 1}, "thickness": {"Head": 0.5})");
    EXPECT_NEAR(Length(posture, RightLowerLeg), 2 * Length(rest, RightLowerLeg), 1e-4f);
    EXPECT_NEAR(Length(posture, LeftLowerLeg), Length(rest, LeftLowerLeg), 1e-4f);
    EXPECT_EQ(posture[RightUpperLeg].position, rest[RightUpperLeg].position);
    EXPECT_FLOAT_EQ(posture[Head].radius, rest[Head].radius / 2);
    // A head of half the radius also moves to half the distance from its parent, so no gap opens
    // beneath it.
    EXPECT_NEAR(Length(posture, Head), Length(rest, Head) / 2, 1e-4f);
}

TEST_F(PoseTest, ABeamHasItsLengthAndThePoseBuildsOnItsBase) {
    const Bounds bounds = Shape(R"("base": "@Characters/Poses/Beam", "position": [0, 0, 5])").bounds();
    // The pose's own position shifts what its base gives: a beam 2 long, centred on z = 5, reaches
    // from 4 to 6.
    EXPECT_NEAR(bounds.min().z, 4, 0.01f);
    EXPECT_NEAR(bounds.max().z, 6, 0.01f);
}

TEST_F(PoseTest, MistakesAreRefusedWithTheirReason) {
    for (const auto& [fields, reason] : {std::pair{R"("turn": {"Elbow": [0, 0, 0]})", "Elbow"},
                                         {R"("reach": {"Head": [0, 0, 0]})", "hands and feet"},
                                         {R"("curl": {"radius": 0})", "radius"}}) {
        const std::string text = fields;
        EXPECT_THAT([&] { Shape(text); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace engine
