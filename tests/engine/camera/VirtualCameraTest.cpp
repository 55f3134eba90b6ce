/*
 * Runs virtual cameras against a moving target and reads the result from the one real camera,
 * through its position, its rotation and where it projects the target on screen. The fixture
 * spawns a camera with a director and a target, and a test adds virtual cameras that follow that
 * target. Nothing reaches the real camera until the game steps, so a test changes something, steps
 * or drives, and then looks. Expected values are worked out from offsets, damping times and blend
 * shares.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraMoves.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/engine/Near.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

class VirtualCameraTest : public testing::Test {
protected:
    VirtualCamera& Add(const std::string& json) {
        auto& added = *game.Spawn(json).GetComponent<VirtualCamera>();
        added.setFollow(&target);
        return added;
    }
    // Moves the target before stepping, so the cameras see its new place within the same frame.
    // The distance covered is velocity * frames * seconds, whatever the frame length.
    void Drive(Vec3 velocity, int frames, float seconds = test::TestEngine::Frame) {
        for (int i = 0; i < frames; ++i) {
            target.setPosition(target.position() + velocity * seconds);
            game.Step(1, seconds);
        }
    }
    Vec3 eye() const { return camera.transform().position(); }

    // Declared before the camera and the target, whose initialisers spawn into it.
    test::TestEngine game;
    Camera& camera = *game.Spawn(R"({"Camera": {}, "CameraDirector": {}})").GetComponent<Camera>();
    Transform& target = game.Spawn(R"({"position": [1, 2, 30]})").transform();
};

TEST_F(VirtualCameraTest, FramingPutsTheTargetAtItsPlaceOnScreenFromTheFirstFrame) {
    Add(R"({"rotation": [25, 10, 0], "VirtualCamera": {"fieldOfView": 45},
            "CameraFraming": {"distance": 14, "screenX": 0.6, "screenY": 0.3, "damping": [1, 1, 1]}})");
    game.Step();
    // The target is already in place after one step although damping is set, so a camera's first
    // frame is not damped. The third coordinate is the depth, equal to the framing's distance.
    EXPECT_LT(glm::distance(camera.WorldToViewportPoint(target.position()), Vec3(0.6f, 0.3f, 14)), 1e-3f);
}

TEST_F(VirtualCameraTest, DampingTrailsTheSameAtAnyFrameRate) {
    Add(R"({"VirtualCamera": {}, "CameraFollow": {"followOffset": [0, 0, -5], "damping": [0.5, 0, 0]}})");
    for (int fps : {20, 60, 240}) {
        // Lets the lag left by the previous frame rate die away, so that the next run starts from
        // rest.
        game.RunFor(6);
        Drive({4, 0, 10}, fps / 2, 1.0f / static_cast<float>(fps));
        // Damping acts as a time constant: at 4 units a second and 0.5 seconds the lag tends to 2,
        // and after half a second of driving it has reached 2 * (1 - 1/e), about 1.26. The
        // undamped z keeps its offset of 5 exactly.
        EXPECT_NEAR(target.position().x - eye().x, 2 * (1 - std::exp(-1.0f)), 0.01f) << fps;
        EXPECT_NEAR(target.position().z - eye().z, 5, 1e-3f);
    }
}

TEST_F(VirtualCameraTest, ABlendKeepsUpWithTheTargetAndCanBeTurnedBack) {
    auto& low = Add(R"({"VirtualCamera": {}, "CameraFollow": {"followOffset": [0, 0, -5]}})");
    game.Step();
    low.object().SetActive(false);
    auto& high = Add(R"({"VirtualCamera": {"fieldOfView": 40}, "CameraFollow": {"followOffset": [0, 10, -5]}})");
    Drive({0, 0, 18}, 25);
    // After 25 frames the blend is halfway: heights 0 and 10 give 5, and fields of view 60 and 40
    // give 50. The offset is measured from the moving target, so both ends of the blend must
    // follow it.
    EXPECT_LT(glm::distance(eye() - target.position(), Vec3(0, 5, -5)), 0.01f);
    EXPECT_NEAR(camera.fieldOfView(), 50, 0.1f);

    Destroy(&high.object());
    low.object().SetActive(true);
    game.Step();
    // The way back starts from the height the eye had reached, about 5, and does not jump to
    // either camera's own place.
    EXPECT_NEAR(eye().y - target.position().y, 5, 0.5f);
    game.RunFor(1);
    EXPECT_NEAR(eye().y, target.position().y, 1e-3f);
}

TEST_F(VirtualCameraTest, AFramingsFollowOffsetBackAlongTheLineToTheTargetStepsBackWithoutMovingIt) {
    auto& framing = *Add(R"({"rotation": [20, 0, 0], "VirtualCamera": {"fieldOfView": 60},
            "CameraFraming": {"distance": 11, "screenY": 0.27, "targetOffset": [0, 0.8, 0]}})")
                         .GetComponent<CameraFraming>();
    game.Step();
    const Vec3 aim = target.position() + Vec3(0, 0.8f, 0);
    EXPECT_LT(glm::distance(Vec2(camera.WorldToViewportPoint(aim)), Vec2(0.5f, 0.27f)), 1e-3f);
    const float away = glm::distance(eye(), aim);
    EXPECT_THAT(framing.followOffset(), test::Near({0, 0.8f, 0}));
    EXPECT_EQ(camera.fadeShift(), 0);
    // The unit vector from the aim towards the eye. Moving along it changes the distance but not
    // where the aim falls on screen.
    const Vec3 back = -glm::normalize(aim - eye());
    framing.setFollowOffset(Vec3(0, 0.8f, 0) + 5.0f * back);
    game.Step();
    EXPECT_LT(glm::distance(Vec2(camera.WorldToViewportPoint(aim)), Vec2(0.5f, 0.27f)), 1e-3f);
    EXPECT_NEAR(glm::distance(eye(), aim), away + 5, 1e-3f);
    // What fades near the camera fades as much further out as the camera stands along its view.
    EXPECT_NEAR(camera.fadeShift(), 5 * glm::dot(back, -camera.transform().forward()), 1e-3f);
    EXPECT_GT(camera.fadeShift(), 4);
    // A sideways offset is perpendicular to the view, so it adds nothing to the fade shift.
    framing.setFollowOffset(Vec3(0, 0.8f, 0) + 3.0f * camera.transform().right());
    game.Step();
    EXPECT_NEAR(camera.fadeShift(), 0, 1e-3f);
}

TEST_F(VirtualCameraTest, PriorityBeatsRecency) {
    Add(R"({"position": [7, 0, 0], "VirtualCamera": {"priority": 1}})");
    // Added later but without a priority, so it would win if recency came first.
    Add(R"({"position": [9, 0, 0], "VirtualCamera": {}})");
    game.Step();
    EXPECT_EQ(eye().x, 7);
}

TEST_F(VirtualCameraTest, WithoutATargetItStaysAndGoesOnLooking) {
    auto& chase = Add(R"({"VirtualCamera": {}, "CameraFollow": {}})");
    chase.setLookAt(&target);
    game.Step();
    const Vec3 before = eye();
    // Add made the camera follow the target. Dropping that freezes its position, while the
    // separate look-at target still turns it.
    chase.setFollow(nullptr);
    Drive({5, 0, 10}, 20);
    EXPECT_EQ(eye(), before);
    EXPECT_LT(glm::distance(Vec2(camera.WorldToViewportPoint(target.position())), Vec2(0.5f)), 1e-3f);
}

TEST_F(VirtualCameraTest, NoiseShakesWithinItsGainAndLeavesNoTrace) {
    auto& noise = *Add(R"({"VirtualCamera": {}, "CameraNoise": {"angles": [0, 1, 0]}})").GetComponent<CameraNoise>();
    noise.setAmplitudeGain(5);
    float furthest = 0;
    for (int i = 0; i < 50; ++i) {
        game.Step();
        // Euler angles may come as 0 to 360, so a yaw of 357 has to count as 3 degrees from zero.
        furthest = std::max(furthest, std::abs(Math::DeltaAngle(0, camera.transform().eulerAngles().y)));
    }
    EXPECT_GT(furthest, 3);
    EXPECT_LE(furthest, 5);
    noise.setAmplitudeGain(0);
    game.Step();
    EXPECT_EQ(camera.transform().rotation(), Quat());
}

}  // namespace
}  // namespace engine
