/*
 * Turns a posed stickman into triangles with RigRenderer and examines the vertices and indices
 * that come out. A trigger or a placed bone sets the body's shape, and since the animator's fade
 * is 0, no old posture is mixed in. Sculpt then builds a new mesh for each call at the given
 * pixels per unit. The tests look at roundness, winding, triangle counts, joined limbs, uneven
 * scale and a scale of zero.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigRenderer.h"
#include "engine/assets/Content.h"
#include "engine/render/Mesh.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

class RigRendererTest : public testing::Test {
protected:
    // The point handed to the renderer is the same in each call, so meshes of one posture differ
    // only through pixelsPerUnit.
    MeshData Sculpt(float pixelsPerUnit) const {
        MeshData mesh;
        renderer.Sculpt(mesh, {0, 1, 10}, pixelsPerUnit);
        return mesh;
    }

    test::TestEngine game;
    SceneObject& man = game.Spawn(R"({"template": "@Characters/Stickman", "Animator": {"fade": 0}})");
    Animator& animator = *man.GetComponent<Animator>();
    RigRenderer& renderer = *man.GetComponent<RigRenderer>();
};

TEST_F(RigRendererTest, TheWheelIsRoundAllTheWay) {
    animator.SetTrigger("Wheel");
    // One entry for each sector of 30 degrees, holding the farthest vertex found there. A sector
    // without vertices stays 0 and fails the check below.
    std::array<float, 12> rim{};
    for (const Vertex& vertex : Sculpt(200).vertices) {
        // Adding 1 keeps the value positive before the cast to size_t: atan2 at -90 degrees gives
        // -0.25, which becomes 0.75 and falls into sector 9 of 12.
        const float turn = std::atan2(vertex.position.y, vertex.position.z) / (2 * Math::Pi) + 1;
        float& radius = rim[static_cast<size_t>(turn * rim.size()) % rim.size()];
        radius = std::max(radius, std::hypot(vertex.position.y, vertex.position.z));
    }
    for (float radius : rim) EXPECT_NEAR(radius, 0.5f, 0.025f);
}

TEST_F(RigRendererTest, EveryClipAndPoseGivesASoundMeshThatFacesOutwards) {
    auto files = Content::LoadFolder<Asset>("Characters/Poses");
    std::ranges::copy(Content::LoadFolder<Asset>("Characters/Clips"), std::back_inserter(files));
    for (const Asset* file : files) {
        SCOPED_TRACE(file->name());
        // The names of clips and poses serve as triggers, so a new file in either folder is tested
        // without a change here.
        animator.SetTrigger(file->name());
        game.RunFor(0.2f);
        const MeshData mesh = Sculpt(80);
        float outwards = 0, area = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            // at() throws for an index past the vertices, so a broken index fails the test instead
            // of reading foreign memory.
            const Vertex &a = mesh.vertices.at(mesh.indices[i]), &b = mesh.vertices.at(mesh.indices[i + 1]),
                         &c = mesh.vertices.at(mesh.indices[i + 2]);
            // The length is twice the triangle's area, which cancels out in the ratio below. An
            // empty mesh gives 0 / 0, and NaN fails the comparison.
            const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
            area += glm::length(normal);
            // The winding has to agree with the vertex normals; weighing by area keeps tiny
            // slivers at the joints from counting as much as large faces.
            if (glm::dot(normal, a.normal + b.normal + c.normal) > 0) outwards += glm::length(normal);
        }
        EXPECT_GT(outwards / area, 0.98f);
    }
}

TEST_F(RigRendererTest, DistantBodiesTakeFewerTriangles) {
    animator.SetTrigger("Waving");
    const size_t near = Sculpt(70).indices.size() / 3, far = Sculpt(12).indices.size() / 3;
    EXPECT_LE(near, 900u);
    EXPECT_LT(far, near / 2);
}

TEST_F(RigRendererTest, ALimbThatIsPulledAwayStaysConnected) {
    Rig& rig = renderer.rig();
    const auto linkVertices = [&] {
        return std::ranges::count_if(Sculpt(80).vertices, [&](const Vertex& vertex) {
            return glm::distance(vertex.position, rig.BonePosition(HumanBone::Hips)) < 0.1f;
        });
    };
    rig.SetBonePosition(HumanBone::LeftUpperLeg, {-3, 0.5f, 0});
    rig.SetBonePosition(HumanBone::RightUpperLeg, {3, 0.5f, 0});
    // With both thighs three units away, some vertices must still lie within 0.1 of the hips.
    EXPECT_GT(linkVertices(), 0);
    // The bounds must follow the moved bone and take in its thickness as well, hence beyond -3 and
    // not just up to it.
    EXPECT_LT(renderer.bounds().min().x, -3);
}

TEST_F(RigRendererTest, AnUnevenScaleFlattensTheLimbsButNotTheHead) {
    man.transform().setLocalScale({2, 2, 0.25f});
    const Rig& rig = renderer.rig();
    float legDepth = 0, headDepth = 0;
    for (const Vertex& vertex : Sculpt(200).vertices) {
        if (vertex.position.y < rig.BonePosition(HumanBone::Hips).y) legDepth = std::max(legDepth, -vertex.position.z);
        // Taken over the whole body: the flattened parts reach less far back, so the head's own
        // vertices decide.
        headDepth = std::max(headDepth, rig.BonePosition(HumanBone::Head).z - vertex.position.z);
    }
    EXPECT_LT(legDepth, 0.06f);
    // The three scales multiply to 1 (2 * 2 * 0.25), and the head is expected at its rest radius,
    // not at a quarter of it.
    EXPECT_NEAR(headDepth, rig.restPosture()[HumanBone::Head].radius, 0.01f);
}

TEST_F(RigRendererTest, ABodyShrunkToNothingHasNoInvalidVertices) {
    man.transform().setLocalScale({});
    for (const Vertex& vertex : Sculpt(80).vertices)
        ASSERT_FALSE(glm::any(glm::isnan(vertex.position + vertex.normal)));
}

}  // namespace
}  // namespace engine
