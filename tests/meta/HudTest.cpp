/*
 * Checks the steering hints, the vehicle progress bar and the demonstration hands while a level is
 * being played. Input goes through the game's thumb, and Hint and Wiggle give the tests a common
 * way to read which hint is up and to steer. Since hints fade, most checks let some game time pass
 * between the input and the look.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/inject/Container.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/states/GameSceneState.h"
#include "hostsdk/QKVQManager.h"
#include "meta/Campaign.h"
#include "meta/hints/ControlHint.h"
#include "meta/hints/TapHand.h"
#include "meta/hints/TouchInputRepeater.h"
#include "meta/unlocks/VehicleProgress.h"

namespace test {
namespace {

// Joins the names of the hint groups now showing: an empty string means none, and two at once
// would give a joined name that equals neither expected one.
std::string Hint(const Game& game) {
    std::string shown;
    for (const auto* group : game.Find<rollcall::ControlHint>()->GetComponentsInChildren<engine::CanvasGroup>())
        shown += group->name();
    return shown;
}

// Goes there and back, one move a frame.
void Wiggle(Game& game, engine::Vec2 by, int moves) {
    game.thumb.Press(playtest::Thumb::Rest);
    game.Step();
    for (int move = 1; move <= moves; ++move) {
        // Odd moves go out by the offset and even ones come back to the resting place, so two
        // moves end where they began and a single one stays out.
        game.thumb.MoveTo(playtest::Thumb::Rest + by * static_cast<float>(move % 2));
        game.Step();
    }
    game.thumb.Lift();
    game.RunFor(0.6f);
}

TEST(ControlHint, StaysUntilThePlayerSteersAndReturnsForNewAxes) {
    test::Run run(Track().Space(30).Characters(25).Space(60));
    run.RunFor(1);
    EXPECT_EQ(Hint(run), "Sideways");
    // The hint asks for sideways steering, so moving up and down must not dismiss it.
    Wiggle(run, {0, 0.03f}, 4);
    EXPECT_EQ(Hint(run), "Sideways");
    Wiggle(run, {0.03f, 0}, 2);
    EXPECT_EQ(Hint(run), "");

    run.RunUntil([&] { return run.vehicle() == "Tank"; });
    // The tank brings no new way to steer and so no hint. The helicopter does, and its hint comes
    // up although the sideways one was already dismissed.
    EXPECT_EQ(Hint(run), "");
    run.RunUntil([&] { return run.vehicle() == "Helicopter"; });
    EXPECT_EQ(Hint(run), "Around");
    run.PlayUntilFinish();
    run.RunFor(0.5f);
    EXPECT_EQ(Hint(run), "");
}

TEST(GameplayMenu, LosesItsHintAtTheFirstDrag) {
    Player player(Campaign(3, 0, Track(1).Space(40)));
    player.Tap();
    player.RunFor(1.5f);
    EXPECT_TRUE(player.Shows("拖动转向"));
    Wiggle(player, {0.03f, 0}, 1);
    EXPECT_FALSE(player.Shows("拖动转向"));
}

// It would stand over the end game of a player who never steered.
TEST(GameplayMenu, LosesItsHintAtTheFinishAndADragThereAfterIsHarmless) {
    Player player(Campaign(3, 0, Track(1).Space(20)));
    player.Tap();
    player.RunUntil([&] { return player.Get<rollcall::GameSceneState>().IsIn<rollcall::GameSceneState::Finish>(); });
    EXPECT_TRUE(player.Shows("拖动转向"));
    // The finish takes the hint down with no drag at all, after a short fade.
    player.RunFor(0.6f);
    EXPECT_FALSE(player.Shows("拖动转向"));
    Wiggle(player, {0.03f, 0}, 1);
    player.RunFor(0.6f);
    EXPECT_TRUE(player.log.TakeErrors().empty());
}

TEST(VehicleProgress, PointsAtTheLastSeatTakenAndNeverPastTheEnd) {
    test::Run run(Track(3).Characters(2).Item("Gem").Space(40));
    // Inactive objects are included, so the bar is found even if it is not showing yet.
    auto* bar = run.Find<rollcall::VehicleProgress>(engine::Inactive::Include);
    // Returns the index of the mark within one unit of the pointer. If none is that close the
    // result is 9, the number of marks, which neither expectation accepts.
    const auto pointedAt = [&] {
        const engine::Transform* strip = bar->transform().Find("Bar/Window/Strip");
        const auto marks = strip->Find("Marks")->object().GetComponentsInChildren<engine::Image>();
        EXPECT_EQ(marks.size(), 9u);
        const float x = strip->Find("Pointer")->position().x;
        // The pointer stays at the middle of the bar, so it is the strip beneath that moves.
        EXPECT_NEAR(x, bar->transform().position().x, 0.5f);
        return std::ranges::find_if(marks,
                                    [&](auto* mark) { return std::abs(mark->transform().position().x - x) < 1; }) -
               marks.begin();
    };
    run.PlayUntilPast("Gem");
    ASSERT_EQ(run.captured(), 3);
    // Three are aboard and the marks count from zero, so the third seat is index 2.
    EXPECT_EQ(pointedAt(), 2);
    EXPECT_EQ(bar->GetComponentInChildren<engine::Text>()->text(),
              rollcall::QKVQManager::instance()->GetCarName("Motorcycle"));

    auto& aboard = run.Get<rollcall::PlayerCaptureController>().characters;
    // Twelve aboard would ask for index 11, but the last of the nine marks is 8. The list is a
    // reference into the running game, so it is cut back to three as soon as the bar has read it.
    aboard.resize(12, aboard.front());
    bar->Validate(false);
    aboard.resize(3);
    EXPECT_EQ(pointedAt(), 8);
}

TEST(DemonstrationHands, FollowTheFingerAndGoWhereTheyAreSent) {
    Player player(Campaign(3, 0, Track(1).Space(60)));
    engine::Container& container = *playtest::Stage::Current()->container;
    engine::Transform* canvas = player.Find<rollcall::ControlHint>()->transform().parent();

    auto* repeater =
        container.Instantiate(engine::Content::Load<rollcall::TouchInputRepeater>("UI/Hints/TouchRepeater"), canvas);
    const engine::Vec3 start = repeater->transform().position();
    player.thumb.Press({0.5f, 0.5f});
    player.Step();
    // The thumb moves a tenth of the screen on both axes, yet the repeater is to shift 54 across
    // and 20 up, so it follows further sideways than upwards.
    player.thumb.MoveTo({0.6f, 0.6f});
    player.RunFor(2);
    EXPECT_NEAR(repeater->transform().position().x - start.x, 54, 1);
    EXPECT_NEAR(repeater->transform().position().y - start.y, 20, 1);

    auto* hand = container.Instantiate(engine::Content::Load<rollcall::TapHand>("UI/Hints/TapHand"), canvas);
    hand->MoveToFromDefault({10, 20}, 0.2f);
    // Hiding is asked for while the move of 0.2 seconds has just begun. The hand must still reach
    // its target before it is switched off.
    hand->Hide(true);
    player.RunFor(0.3f);
    EXPECT_EQ(engine::RectTransform::Of(hand->object()).anchoredPosition(), engine::Vec2(10, 20));
    EXPECT_FALSE(hand->object().activeSelf());
}

}  // namespace
}  // namespace test
