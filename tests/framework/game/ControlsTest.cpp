/*
 * Drives the slide control and the joystick with simulated pointer events and checks the numbers
 * and callbacks that come out. An event is queued first and takes effect when the game runs, so
 * the helpers pair a push with a frame. The slide tests read delta and offset straight from the
 * controller; the joystick tests look mostly at small agents bound into the scene, which record
 * what the controller tells them. Controls are enabled through the settings JSON, and joystick
 * options through a content asset.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/streams/Streams.h"
#include "framework/controls/Joystick.h"
#include "framework/controls/JoystickAgents.h"
#include "framework/controls/SlideControl.h"
#include "framework/game/SmallGame.h"
#include "support/engine/Near.h"
#include "tools/input/EventCatcher.h"

namespace rollcall {
namespace {

using engine::Vec2;
using Action = engine::PointerEvent::Action;
using test::Near;
using test::SmallGame;
using testing::ElementsAre;

// Queues the event under pointer id 0, so successive calls act as one finger. It doesn't advance
// the game, which lets the frame rate test choose its own frame length.
void Push(Action action, Vec2 pixel) {
    engine::Service<engine::Input>().PushPointer({action, pixel, 0});
}

void Touch(SmallGame& game, Action action, Vec2 pixel) {
    Push(action, pixel);
    game.RunFor(SmallGame::Frame);
}

// The game must be declared before the controller, which is fetched from it. The controller only
// gets a pointer to the settings, so they have to live as long as it is in use.
class Slide : public testing::Test {
protected:
    Slide() { slide.settings = &settings; }
    // Turns fractions of the screen into pixels, so that the expected numbers don't depend on the
    // resolution. Values above 1 lie outside the screen.
    static Vec2 At(float x, float y = 0.5f) { return Vec2(x, y) * Vec2(engine::Screen::size()); }

    SmallGame game{{.settings = R"({"controls": {"enableSlideControl": true}})"}};
    SlideControlSettings::Settings settings;
    SlideControlController& slide = game.Get<SlideControlController>();
};

TEST_F(Slide, AFasterDragHasMoreGainAndTheOffsetIsBounded) {
    slide.Start(UpdateMethod::PerFrame);
    Touch(game, Action::Down, At(0.1f));
    // A move of 0.05 of the width gives 0.0725, a gain of 1.45. The jump in y changes nothing, as
    // the control follows x here.
    Touch(game, Action::Move, At(0.15f, 0.9f));
    EXPECT_NEAR(slide.delta(), 0.0725f, 1e-5f);
    // Now 1.2 of the width gives 12, a gain of 10. The offset would be 12.0725 but stops at 4.
    Touch(game, Action::Move, At(1.35f));
    EXPECT_NEAR(slide.delta(), 12, 1e-4f);
    EXPECT_EQ(slide.offset(), 4);

    Touch(game, Action::Up, At(1.35f));
    // After the release delta fades instead of dropping to zero: one frame leaves 0.8 of it, 9.6.
    // The offset stays at its bound meanwhile.
    EXPECT_NEAR(slide.delta(), 12 * 0.8f, 1e-3f);
    game.RunFor(1);
    EXPECT_LT(slide.delta(), 0.001f);
    EXPECT_EQ(slide.offset(), 4);
}

TEST_F(Slide, FollowsAFingerThatWasAlreadyDownAlongItsAxis) {
    slide.axis = Axis2D::Y;
    // The finger lands before Start, so its place has to be picked up from a touch already under
    // way. Only the 0.05 downwards in y counts, not the 0.4 in x.
    Touch(game, Action::Down, At(0.5f));
    slide.Start(UpdateMethod::PerFrameLate);
    Touch(game, Action::Move, At(0.9f, 0.45f));
    EXPECT_NEAR(slide.delta(), -0.0725f, 1e-5f);
}

TEST_F(Slide, ARestartLeavesOneTickAndAStopNone) {
    slide.Start(UpdateMethod::PerFrame);
    slide.Stop();
    slide.Start(UpdateMethod::PerFrame);
    // A second Start without a Stop must replace the running tick. With two ticks adding up, the
    // offset would be twice the delta.
    slide.Start(UpdateMethod::PerFrame);
    Touch(game, Action::Down, At(0.1f));
    Touch(game, Action::Move, At(0.15f));
    EXPECT_NEAR(slide.delta(), 0.0725f, 1e-5f);
    EXPECT_NEAR(slide.offset(), 0.0725f, 1e-5f);

    // Stop keeps the offset reached so far, and later moves no longer change it.
    slide.Stop();
    Touch(game, Action::Move, At(0.9f));
    EXPECT_NEAR(slide.offset(), 0.0725f, 1e-5f);
}

TEST_F(Slide, MisuseIsReported) {
    slide.Start(UpdateMethod::None);
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Can't be used here. Default selected."));
    // Get hands out a separate controller here. Unlike the fixture's, it was given no settings;
    // its Start throws and leaves it not started.
    auto& another = game.Get<SlideControlController>();
    EXPECT_THROW(another.Start(UpdateMethod::PerFrame), std::logic_error);
    EXPECT_FALSE(another.started());
}

TEST_F(Slide, AFlickSteersAlikeAtAnyFrameRate) {
    constexpr float ScreensPerSecond = 1.5f;
    slide.Start(UpdateMethod::PerPhysicsStep);
    float steered = 0;
    const auto summing = engine::Streams::EveryPhysicsStep().Subscribe([&] { steered += slide.delta(); });
    // Moves the finger for half a second at the given frame rate, then lets the control run out
    // for two seconds, and returns the sum of delta over the physics steps. The path is 0.75 of
    // the width at 50 as at 240 frames a second; only the number of moves differs, 25 against 120.
    const auto flick = [&](int fps) {
        const float frame = 1.0f / static_cast<float>(fps);
        steered = 0;
        Push(Action::Down, At(0.1f));
        game.Step(frame);
        Vec2 place;
        for (int i = 1; i <= fps / 2; ++i) {
            // The last place is kept so that the finger lifts exactly where it stopped, without a
            // further movement.
            Push(Action::Move, place = At(0.1f + ScreensPerSecond * frame * static_cast<float>(i)));
            game.Step(frame);
        }
        Push(Action::Up, place);
        for (int i = 0; i < 2 * fps; ++i) game.Step(frame);
        return steered;
    };
    // The result at 50 frames a second is the yardstick; the others may differ from it by 5%. That
    // it is above 1 rules out a control that agrees with itself by not steering at all.
    const float usual = flick(50);
    EXPECT_GT(usual, 1);
    // Each comes more than once, as it matters where in a step the finger lifts.
    for (int fps : {30, 30, 30, 60, 60, 60, 144, 144, 240}) EXPECT_NEAR(flick(fps), usual, usual * 0.05f) << fps;
}

// Records what the joystick shows on screen. It starts as shown, so a test that finds it hidden
// knows that the controller has hidden it.
struct Knob : engine::Injectable, IJoystickScreenAgent {
    void JoystickStartUsing() override { shown = true; }
    void JoystickStopUsing() override { shown = false; }
    void UpdateJoystickPosition(Vec2 position) override { centre = position; }
    void UpdateJoystickDirection(Vec2 to) override { direction = to; }

    bool shown = true;
    Vec2 centre{}, direction{};
};

// Gives an agent interface the id by which a pad and the thing it steers find each other. The
// derived agents inherit the constructor, so the container can pass the id when binding them.
template <class Agent>
struct Named : engine::Injectable, Agent {
    explicit Named(std::string id) : name(std::move(id)) {}
    const std::string& id() const override { return name; }
    void JoystickStartUsing() override {}
    void JoystickStopUsing() override {}

    std::string name;
};

struct LeftPad : Named<IFixedJoystickScreenAgent> {
    using Named::Named;
    bool IsPointerInside(Vec2 position) const override { return position.x < 200; }
    void UpdateJoystickDirection(Vec2) override {}
};

struct Steered : Named<IFixedJoystickWorldAgent> {
    using Named::Named;
    void UpdateJoystickDirection(engine::Vec3 to) override { direction = to; }

    engine::Vec3 direction{};
};

// The fields are pasted into the JSON object behind its type, so they must begin with a comma or
// be empty. The pad and the steered object share the id "tank", which is what links them.
test::SmallSetup WithJoystick(const std::string& fields = "") {
    return {
        .settings = R"({"controls": {"enableJoystick": true}})",
        .content = {{"Settings/JoystickSettings", R"({"type": "JoystickSettings")" + fields + "}"}},
        .scene =
            [](engine::Container& container) {
                container.Bind<Knob>();
                container.Bind<LeftPad>("tank");
                container.Bind<Steered>("tank");
            },
    };
}

TEST(Joystick, ATapOnlyReportsItsRelease) {
    SmallGame game(WithJoystick());
    auto& joystick = game.Get<JoystickController>();
    std::string heard;
    joystick.onDown.On([&] { heard += "down "; });
    joystick.onDrag.On([&] { heard += "drag "; });
    joystick.onUp.On([&] { heard += "up"; });
    Touch(game, Action::Down, {300, 300});
    // Four pixels are too few to count as a drag, so neither down nor drag is reported and the
    // knob stays hidden.
    Touch(game, Action::Move, {304, 300});
    EXPECT_FALSE(game.Get<Knob>().shown);
    Touch(game, Action::Up, {304, 300});
    EXPECT_EQ(heard, "up");
}

TEST(Joystick, ADragGivesADirectionAndPullsTheCentreAlong) {
    struct Case {
        const char* fields;
        Vec2 drag, direction, centre;
    };
    constexpr auto Narrow = R"(, "clampAngles": true, "angleMinMax": [-30, 30])";
    // The numbers fit a radius of 40 pixels: a drag of 20 gives 0.5, and one of 100 gives the full
    // 1 and pulls the centre 100 - 40 = 60 along, unless following is off. A stiff joystick gives
    // the full 1 even for 6 pixels. Angles count from straight up, so a sideways drag clamped to
    // 30 degrees becomes (sin 30, cos 30) = (0.5, 0.866).
    for (const auto& [fields, drag, direction, centre] : {
             Case{"", {0, 20}, {0, 0.5f}, {0, 0}},
             Case{"", {100, 0}, {1, 0}, {60, 0}},
             Case{R"(, "followWhenOutside": false)", {100, 0}, {1, 0}, {0, 0}},
             Case{R"(, "stiff": true)", {-6, 0}, {-1, 0}, {0, 0}},
             Case{Narrow, {40, 0}, {0.5f, 0.866f}, {0, 0}},
             Case{Narrow, {-40, 0}, {-0.5f, 0.866f}, {0, 0}},
         }) {
        SCOPED_TRACE(fmt::format("{} {}{}", drag.x, drag.y, fields));
        SmallGame game(WithJoystick(fields));
        const Knob& knob = game.Get<Knob>();
        const Vec2 start{300, 300};
        Touch(game, Action::Down, start);
        Touch(game, Action::Move, start + drag);
        EXPECT_TRUE(knob.shown);
        EXPECT_THAT(engine::Vec3(knob.direction, 0), Near({direction, 0}));
        EXPECT_THAT(engine::Vec3(knob.centre - start, 0), Near({centre, 0}));
        // In the world the joystick's up is forward: y goes to z, and the height stays 0.
        EXPECT_THAT(game.Get<JoystickController>().worldDirection, Near({direction.x, 0, direction.y}));
        Touch(game, Action::Up, start + drag);
        EXPECT_FALSE(knob.shown);
    }
}

TEST(Joystick, AFixedPadSteersItsNamesakeOnlyFromInside) {
    SmallGame game(WithJoystick());
    // The touch outside the pad has to come first. Steered keeps the last direction it was told,
    // and the release doesn't reset it, so a 1 from the inside touch would still stand.
    for (const auto& [x, forward] : {std::pair{300.0f, 0.0f}, {100.0f, 1.0f}}) {
        Touch(game, Action::Down, {x, 300});
        Touch(game, Action::Move, {x, 340});
        Touch(game, Action::Up, {x, 340});
        EXPECT_THAT(game.Get<Steered>().direction, Near({0, 0, forward}));
    }
}

TEST(Joystick, SwitchedOffItLetsGoAndHearsNothing) {
    SmallGame game(WithJoystick());
    Touch(game, Action::Down, {300, 300});
    Touch(game, Action::Move, {320, 300});
    // Switching off in the middle of a drag has to hide the knob itself, as the release that
    // follows is no longer heard.
    game.Get<JoystickController>().Deactivate();
    EXPECT_FALSE(game.Get<Knob>().shown);
    Touch(game, Action::Up, {320, 300});
    Touch(game, Action::Down, {300, 300});
    EXPECT_FALSE(game.Get<JoystickController>().down);
}

}  // namespace
}  // namespace rollcall
