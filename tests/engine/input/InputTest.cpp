/*
 * Feeds raw pointer and key events to the Input service and checks what a frame makes of them.
 * Pushed events wait in a queue until the engine steps; that step publishes the frame's events,
 * touches and key presses together. The tests therefore push, step through NextFrame, and then
 * read, and what lasted one frame is gone after the next.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Inputs : public testing::Test {
protected:
    // In the fixture, so that these short names stay out of the files compiled together with this one.
    using enum PointerEvent::Action;

    std::vector<PointerEvent::Action> NextFrame() {
        test.Step();
        std::vector<PointerEvent::Action> actions;
        for (const PointerEvent& event : input.pointerEvents()) actions.push_back(event.action);
        return actions;
    }

    test::TestEngine test;
    Input& input = Service<Input>();
};

TEST_F(Inputs, ATapWithinOneFrameIsSeenOnce) {
    input.PushPointer({Down, {5, 5}});
    input.PushPointer({Up, {5, 5}});
    // Nothing is visible yet, since no frame has begun after the pushes.
    EXPECT_FALSE(input.wasAnythingPressed());
    EXPECT_THAT(NextFrame(), ElementsAre(Down, Up));
    EXPECT_TRUE(input.wasAnythingPressed());
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_THAT(NextFrame(), ElementsAre());
}

TEST_F(Inputs, TouchesKeepTheirOrderAndAddUpAFramesMoves) {
    input.PushPointer({Down, {10, 10}, 1});
    NextFrame();
    input.PushPointer({Down, {50, 50}, 0});
    input.PushPointer({Move, {12, 10}, 1});
    input.PushPointer({Move, {15, 9}, 1});
    NextFrame();
    ASSERT_EQ(input.touchCount(), 2);
    // The frame's two moves add up from the last known place: (15, 9) - (10, 10) = (5, -1).
    // Pointer 1 stays at index 0 because it went down first, despite its higher id.
    EXPECT_EQ(input.touches()[0].delta, Vec2(5, -1));
    EXPECT_FALSE(input.touches()[0].began);
    EXPECT_TRUE(input.touches()[1].began);
    NextFrame();
    EXPECT_EQ(input.touches()[0].delta, Vec2());
}

TEST_F(Inputs, EveryPressEndsExactlyOnce) {
    // The first Up has no press to end and is dropped. The second Down cancels the open press
    // before starting its own, and the last Up and Move find nothing held.
    for (const auto action : {Up, Down, Down, Up, Up, Move}) input.PushPointer({action, {}, 0});
    EXPECT_THAT(NextFrame(), ElementsAre(Down, Cancel, Down, Up));
}

TEST_F(Inputs, LosingFocusLetsGoOfEverything) {
    input.PushKey(Key::D, true);
    input.PushKey(Key::Down, true);
    NextFrame();
    EXPECT_TRUE(input.WasKeyPressed(Key::D));
    NextFrame();
    EXPECT_FALSE(input.WasKeyPressed(Key::D));
    // The axes follow held keys, not fresh presses: D gives +1 across and Down gives -1 upwards.
    EXPECT_EQ(Vec2(input.Axis(InputAxis::Horizontal), input.Axis(InputAxis::Vertical)), Vec2(1, -1));

    input.PushPointer({Down, {}});
    // Turns the open press into a Cancel, so the Up pushed after it has nothing left to end.
    input.PushReleaseAll();
    input.PushPointer({Up, {}});
    EXPECT_THAT(NextFrame(), ElementsAre(Down, Cancel));
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.IsKeyHeld(Key::D));
}

TEST_F(Inputs, ATakenPressIsGoneForTheRestOfTheFrameButTheKeyIsStillHeld) {
    input.PushKey(Key::Back, true);
    input.PushKey(Key::Back, false);
    input.PushKey(Key::Back, true);
    input.PushKey(Key::Enter, true);
    NextFrame();
    // Back went down twice in this frame, and one take uses up both presses. It still counts as
    // held because its last event was a press.
    EXPECT_TRUE(input.TakeKeyPress(Key::Back));
    EXPECT_FALSE(input.WasKeyPressed(Key::Back));
    EXPECT_FALSE(input.TakeKeyPress(Key::Back));
    EXPECT_TRUE(input.IsKeyHeld(Key::Back));
    EXPECT_TRUE(input.WasKeyPressed(Key::Enter));

    input.PushKey(Key::Back, false);
    input.PushKey(Key::Back, true);
    NextFrame();
    EXPECT_TRUE(input.WasKeyPressed(Key::Back));
}

}  // namespace
}  // namespace engine
