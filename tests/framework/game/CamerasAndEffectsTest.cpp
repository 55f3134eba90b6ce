/*
 * Checks cameras, effects and slow motion in a running small game. Controllers are fetched from
 * its container and called directly, time is moved on with RunFor, and the outcome is read from
 * the engine: active objects, noise, positions and the time scale. Most expected numbers are
 * points on a straight line between two values, taken at a chosen moment.
 */
#include <gmock/gmock.h>

#include "engine/camera/CameraMoves.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/streams/Streams.h"
#include "framework/QJSgnl.h"
#include "framework/cameras/CameraFitter.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/effects/SlowMotionController.h"
#include "framework/effects/VFXStack.h"
#include "framework/game/SmallGame.h"
#include "support/engine/Near.h"

namespace rollcall {
namespace {

using engine::VirtualCamera;
using test::SmallGame;

TEST(Cameras, OnlyAChangeOfCameraIsAnnounced) {
    SmallGame game;
    auto& cameras = game.Get<VirtualCameraController>();
    auto* other = engine::SceneObject::Create("Other")->AddComponent<VirtualCamera>();
    std::string heard;
    game.Get<SignalHub>().Get<QJSgnl::VirtualCameraSignals::Switch>().On(
        [&](VirtualCamera* from, VirtualCamera* to) { heard += from->name() + ">" + to->name() + " "; });
    // The main camera is active from the start, so this call is silent, as is the second one for
    // the other camera. Two real changes remain.
    cameras.SetActiveMain();
    cameras.SetActive(other);
    cameras.SetActive(other);
    cameras.SetActiveMain();
    EXPECT_EQ(heard, "Main>Other Other>Main ");
    EXPECT_FALSE(other->object().activeSelf());
    EXPECT_TRUE(cameras.main->object().activeSelf());
}

TEST(Cameras, AShakeTakesThePlaceOfTheLastAndDiesAway) {
    SmallGame game;
    const auto* noise = game.Get<VirtualCameraController>().main->GetComponent<engine::CameraNoise>();
    game.Get<VCamMainShakeController>().Shake(10, 2);
    game.RunFor(0.5f);
    game.Get<VCamMainShakeController>().Shake(2, 0.4f);
    game.RunFor(0.2f);
    // The second shake starts at 2 and lasts 0.4 seconds, so half of it is left after 0.2. Had the
    // first one gone on, the gain would be far higher.
    EXPECT_NEAR(noise->amplitudeGain(), 1, 0.11f);
    game.RunFor(0.3f);
    EXPECT_EQ(noise->amplitudeGain(), 0);
}

TEST(Cameras, FittersFollowTheShapeOfTheScreen) {
    SmallGame game;
    const auto& byWidth = *game.Spawn(R"({"Camera": {},
        "CameraFitterByWorldWidth": {"cam": ".", "centerX": 1, "_updateMethod": "PerFrame"}})")
                               .GetComponent<engine::Camera>();
    const auto& byRatio = game.Spawn(R"({"CameraFitterZByScreenRatio": {"_updateMethod": "PerFrameLate",
        "_lowerRatio": 0.5, "_lowerOffsetZ": -4, "_upperRatio": 1, "_upperOffsetZ": -2}})");
    // The ratios are 0.25, 0.75 and 2. The first and last lie outside the limits and get the
    // offset of the nearer one; 0.75 is halfway between them and gets -3.
    for (const auto& [width, z] : {std::pair{250, -4.0f}, {750, -3.0f}, {2000, -2.0f}}) {
        engine::Screen::setSize({width, 1000});
        game.RunFor(0.1f);
        // The centre is at 1 and half the width is 5, so x = 6 is the right edge of the picture at
        // any shape.
        EXPECT_NEAR(byWidth.WorldToViewportPoint({6, 0, 0}).x, 1, 1e-4f);
        // The picture is 10 wide, the least width, and so as high as the screen's shape makes it.
        const auto& fitter = *byWidth.GetComponent<CameraFitterByWorldWidth>();
        EXPECT_NEAR(fitter.frustumHeight(), 10'000.0f / static_cast<float>(width), 1e-3f);
        EXPECT_NEAR(fitter.distance(), -byWidth.transform().position().z, 1e-4f);
        EXPECT_NEAR(byRatio.transform().position().z, z, 1e-4f);
    }
}

TEST(Effects, AreSpawnedByName) {
    SmallGame game;
    EXPECT_THAT(game.Get<VFXStack>().Spawn("GemVFX", {1, 2, 3})->transform().position(), test::Near({1, 2, 3}));
    // An unknown name gives null and no error, so callers have to check before they use the
    // effect.
    EXPECT_EQ(game.Get<VFXStack>().Spawn("Rainbow", {}), nullptr);
}

TEST(SlowMotion, HoldsAndReturnsOnRealTimeEvenAcrossAReload) {
    SmallGame game;
    game.Get<SlowMotionController>().ScaleTo(0.3f, 0.2f, 1);
    // Halfway through the change the scale is 0.65, midway from 1 to 0.3. It is 0.3 at 0.24
    // seconds, still so at 1.14, and back at 1 by 1.48.
    for (const auto& [seconds, scale] : {std::pair{0.1f, 0.65f}, {0.14f, 0.3f}, {0.9f, 0.3f}, {0.34f, 1.0f}}) {
        game.RunFor(seconds);
        EXPECT_NEAR(engine::Time::timeScale(), scale, 0.01f);
    }
    game.Get<SlowMotionController>().ScaleTo(0.8f, 0.1f, 2);
    // The scene goes while the second change is under way, and the scale must return to 1 all the
    // same.
    game.level().Restart();
    game.AwaitReload();
    game.RunFor(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST(SlowMotion, ALaterChangeCancelsTheReturn) {
    SmallGame game;
    game.Get<SlowMotionController>().ScaleTo(0.3f, 0.2f, 0.2f);
    // No hold is given, so this scale stays. The first call's return, due within the second that
    // follows, must not bring it back to 1.
    game.Get<SlowMotionController>().ScaleTo(0.5f, 0.2f);
    game.RunFor(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST(SlowMotion, PhysicsKeepsItsRateAtAnySpeedButAStandstill) {
    SmallGame game;
    int steps = 0;
    const auto counting = engine::Streams::EveryPhysicsStep().Subscribe([&] { ++steps; });
    for (const auto& [scale, expected] : {std::pair{0.25f, 50}, {0.0f, 0}, {2.0f, 50}}) {
        game.Get<SlowMotionController>().ScaleTo(scale);
        // Cleared after the change, so each round counts the steps of its own second.
        steps = 0;
        game.RunFor(1);
        EXPECT_NEAR(steps, expected, 1) << scale;
    }
    // The last round asked for 2, yet the scale is 1: its 50 steps are those of normal speed. At
    // 0.25 there are 50 as well, so there each step covers less game time.
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace rollcall
