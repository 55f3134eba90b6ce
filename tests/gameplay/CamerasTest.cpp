#include <gmock/gmock.h>

#include "app/GameTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/camera/CameraMoves.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "gameplay/feedback/VCamControllers.h"
#include "support/engine/Near.h"
#include "support/engine/TestEngine.h"
#include "support/game/Run.h"

namespace rollcall {
namespace {

using engine::Vec3;

class Rigs : public testing::Test {
protected:
    Rigs() { RegisterGameTypes(engine::Service<engine::TypeRegistry>()); }
    ~Rigs() override { engine::Screen::setSize({540, 960}); }

    test::TestEngine world;
};

// Ratios 0.4 to 0.6: a screen 1000 high and 300, 450, 500 or 900 wide is below, a quarter in, halfway and above.
TEST_F(Rigs, RemapTheScreenRatioBetweenTheirEndValues) {
    auto& framed = *world
                        .Spawn(R"({"VirtualCamera": {}, "CameraFraming": {},
        "VCamController2": {"_lowerRatio": 0.4, "_lowerCamDistance": 20, "_lowerScreenX": 0.3,
                            "_upperRatio": 0.6, "_upperCamDistance": 10, "_upperScreenX": 0.5},
        "VCamController3": {"_virtualCamera": ".", "_lowerRatio": 0.4, "_lowerFollowOffset": [0, 4, -4],
                            "_upperRatio": 0.6, "_upperFollowOffset": [0, 0, 0]}})")
                        .GetComponent<engine::CameraFraming>();
    auto& followed = *world
                          .Spawn(R"({"VirtualCamera": {}, "CameraFollow": {},
        "VCamController3": {"_virtualCamera": ".", "_lowerRatio": 0.4, "_lowerFollowOffset": [2, 8, -12],
                            "_upperRatio": 0.6, "_upperFollowOffset": [0, 4, -8]}})")
                          .GetComponent<engine::CameraFollow>();
    struct Case {
        int width;
        float distance, screenX;
        Vec3 framedOffset, followOffset;
    };
    for (const Case& c :
         {Case{300, 20, 0.3f, {0, 4, -4}, {2, 8, -12}}, Case{450, 17.5f, 0.35f, {0, 3, -3}, {1.5f, 7, -11}},
          Case{500, 15, 0.4f, {0, 2, -2}, {1, 6, -10}}, Case{900, 10, 0.5f, {0, 0, 0}, {0, 4, -8}}}) {
        engine::Screen::setSize({c.width, 1000});
        world.Step();
        EXPECT_NEAR(framed.distance(), c.distance, 1e-4f) << c.width;
        EXPECT_NEAR(framed.screenX(), c.screenX, 1e-4f) << c.width;
        EXPECT_THAT(framed.followOffset(), test::Near(c.framedOffset)) << c.width;
        EXPECT_THAT(followed.followOffset(), test::Near(c.followOffset)) << c.width;
    }
}

// Halfway between the ratios a rig keeps 2 behind its positioner, along its own forward axis. At speed 10 and steps of
// 0.02 s it closes a fifth of the gap, in place and in turn, each step; at 50 or more, all of it.
TEST_F(Rigs, ATrailingRigClosesItsShareOfTheGapEachStep) {
    engine::Screen::setSize({500, 1000});
    const engine::Transform& root = world
                                        .Spawn(R"({"children": [
        {"name": "Positioner", "position": [0, 0, 10], "rotation": [0, 90, 0]},
        {"name": "Slow", "VCamController": {"_vcamPositioner": "../Positioner", "_followSpeed": 10,
                                            "_lowerRatio": 0.4, "_lowerZ": -4, "_upperRatio": 0.6, "_upperZ": 0}},
        {"name": "Quick", "VCamController": {"_vcamPositioner": "../Positioner", "_followSpeed": 60,
                                             "_lowerRatio": 0.4, "_lowerZ": -4, "_upperRatio": 0.6, "_upperZ": 0}}]})")
                                        .transform();
    const engine::Transform& slow = *root.Find("Slow");
    const engine::Transform& quick = *root.Find("Quick");
    world.Step();
    EXPECT_THAT(slow.position(), test::Near({0, 0, 1.6f}));
    EXPECT_NEAR(slow.eulerAngles().y, 18, 1e-3f);
    EXPECT_THAT(quick.position(), test::Near({0, 0, 8}));
    EXPECT_NEAR(quick.eulerAngles().y, 90, 1e-3f);
    world.Step();
    // The target is now 2 back along a forward axis turned by 18 degrees.
    EXPECT_THAT(slow.position(), test::Near({-0.1236f, 0, 2.8996f}, 1e-3f));
    EXPECT_NEAR(slow.eulerAngles().y, 32.4f, 1e-3f);
    EXPECT_THAT(quick.position(), test::Near({-2, 0, 10}));
}

// Narrower than 9:16, the main camera sees at least as much across as at 9:16, with the nearest vehicle and with the
// furthest framing (the widest vehicles'), and the vehicle stays where it was on the screen.
TEST(Cameras, OnANarrowScreenTheMainCameraStepsBackAlongTheLineToTheVehicle) {
    test::Run run(test::Track().Space(100));
    const engine::Camera& camera = *run.Find<engine::Camera>();
    auto& framing = *run.Find<VCamController3>()->GetComponent<engine::CameraFraming>();
    run.RunFor(2);  // past the blend from the start camera
    const auto seen = [&](engine::IVec2 size, float distance) {
        engine::Screen::setSize(size);
        framing.setDistance(distance);
        run.RunFor(0.1f);
        const Vec3 vehicle = run.position() + Vec3(0, 0.8f, 0);
        return std::pair{engine::Vec2(camera.WorldToViewportPoint(vehicle)),
                         camera.WorldToViewportPoint(vehicle + Vec3(4, 0, 0)).x};
    };
    for (const float distance : {11.0f, 16.5f}) {
        SCOPED_TRACE(distance);
        const auto [place, edge] = seen({540, 960}, distance);
        const auto [narrowPlace, narrowEdge] = seen({540, 1260}, distance);
        EXPECT_LT(glm::distance(narrowPlace, place), 0.01f);
        EXPECT_LT(narrowEdge, edge + 0.005f);
        EXPECT_GT(narrowEdge, 0.5f + (edge - 0.5f) * 0.8f);  // and not much more
    }
    engine::Screen::setSize({540, 960});
}

}  // namespace
}  // namespace rollcall
