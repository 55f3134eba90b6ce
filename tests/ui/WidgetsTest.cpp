/*
 * Drives the small parts of the interface, such as pop-ups, progress displays, the timer, hints
 * and joysticks, and reads the outcome from the scene tree: active flags, texts, positions and
 * parents. Tests that need saved levels, settings or a thumb run a Game and add their widget with
 * Place. The others spawn a template in a bare TestEngine, which needs RegisterGameTypes called
 * first. Expectations are tied to elapsed time, so the order of RunFor calls and checks matters.
 */
#include "app/GameTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Screen.h"
#include "framework/popups/PopUpView.h"
#include "framework/popups/PopUpsController.h"
#include "framework/progress/LevelProgressDisplay.h"
#include "framework/progress/Seasons.h"
#include "framework/progress/StepProgressDisplayBuilder.h"
#include "support/engine/Near.h"
#include "ui/Screens.h"
#include "ui/widgets/EmojiIcon.h"
#include "ui/widgets/FeverView.h"
#include "ui/widgets/JoystickViews.h"
#include "ui/widgets/LevelDisplays.h"
#include "ui/widgets/LevelTimer.h"

namespace test {
namespace {

using namespace rollcall;

// Reads the object's own flag, so a part counts as up even under a hidden parent. The path must
// exist, since the result of Find is dereferenced unchecked.
bool IsUp(const engine::Component& root, std::string_view path) {
    return root.transform().Find(path)->object().activeSelf();
}

// Spawn must hand out a free view or a new one, never a view still in use. Asking for the plain
// PopUpView type gives null, not an object.
TEST(PopUps, RiseAndAreUsedAgain) {
    Game game;
    auto& popUps = game.Get<PopUpsController>();
    EXPECT_EQ(popUps.Spawn<PopUpView>(), nullptr);

    TextPopUpView* first = popUps.Spawn<TextPopUpView>();
    const float start = first->transform().anchoredPosition().y;
    // The rise of 150 is complete by 0.9 s while the view is still up, and by 1.1 s it has hidden
    // itself.
    first->AnimateVar1(150);
    game.RunFor(0.9f);
    EXPECT_FLOAT_EQ(first->transform().anchoredPosition().y, start + 150);
    // This spawn stays out for the rest of the test, so the view despawned below is the one
    // expected back.
    EXPECT_NE(popUps.Spawn<TextPopUpView>(), first);
    game.RunFor(0.2f);
    EXPECT_FALSE(first->object().activeSelf());

    // Only after Despawn is the view expected again; once handed out, it must not be given to the
    // next caller too.
    popUps.Despawn(first);
    EXPECT_EQ(popUps.Spawn<TextPopUpView>(), first);
    EXPECT_NE(popUps.Spawn<TextPopUpView>(), first);
}

// The same template listed twice means two templates of one type. Exactly one error is expected,
// so a second message would fail this as well.
TEST(PopUps, ASecondTemplateOfATypeIsAnError) {
    Game game(test::Setup().Content(CoreSettings,
                                    R"({"popUps": {"templates": ["@UI/Hud/TextPopUp", "@UI/Hud/TextPopUp"]}})"));
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre("PopUp prefab type duplicate."));
}

TEST(LevelProgress, BarFillsAlongTheTrack) {
    test::Run run(Track().Space(60));
    const auto& slider = *Await<LevelProgressDisplay>(run).GetComponent<engine::Slider>();
    EXPECT_LT(slider.value(), 0.1f);
    // The bar must read between 0.4 and 0.6 here. 44 / 60 = 0.73 would miss, so the bar measures
    // more than the open space alone.
    run.RunUntil([&] { return run.position().z > 44; });
    EXPECT_NEAR(slider.value(), 0.5f, 0.1f);
    EXPECT_EQ(TextAt(slider, "Badge/Number"), "1");
}

// Five levels with level 2 saved: the step is the saved number unchanged, and the group shows one
// view for each of its levels.
TEST(Seasons, PlaceTheLevelInItsGroup) {
    Game game(test::Setup().Levels(std::vector(5, Track().text())).Saved("Level", 2));
    const auto& display = Await<SeasonsProgressDisplay>(game);
    EXPECT_EQ(display.stepModel->step.value(), 2);
    EXPECT_EQ(display.stepViews.size(), 5u);
}

TEST(Seasons, StayHiddenWithoutAStepModel) {
    Game game;
    SeasonsPresenter& presenter = game.Get<SeasonsPresenter>();
    SeasonsController withoutSeasons;
    presenter.seasonsController = &withoutSeasons;
    // Hidden by hand first. Find passes over inactive objects unless told to include them, so it
    // would see the display only if Initialize switched it on again.
    presenter.seasonProgressDisplay->object().SetActive(false);
    presenter.Initialize();
    EXPECT_EQ(game.Find<SeasonsProgressDisplay>(), nullptr);
}

TEST(StepDisplay, RebuildingReplacesTheStepsAndTheSelectorFollows) {
    // Declared before the game, so it is destroyed after it and outlives the display constructed
    // on it.
    StepModel model;
    Game game;
    auto& display = *Place(game, R"({"RowLayout": {},
        "SeasonProgressDisplayWithSelector": {"_stepViewSample": "Steps/Step", "_imgSelector": "Selector"},
        "children": [{"name": "Steps", "children": [{"template": "@UI/Widgets/Step"}]}, {"name": "Selector", "Image": {}}]})")
                         .GetComponent<SeasonProgressDisplayWithSelector>();
    const engine::Transform& selector = *display.transform().Find("Selector");
    model.step.setValue(1);
    display.Construct(&model);
    StepProgressDisplayBuilder<SeasonsProgressDisplay> builder;
    // Built for five steps and then for three: the second build has to replace the first five
    // views, not add to them.
    for (const int total : {5, 3}) {
        model.total.setValue(total);
        builder.Build(&display);
        game.Step();
    }

    // One mark for each step: x passed, o selected, a dot for one still ahead. Step 1 of 3 gives
    // "xo."; views left from the first build would lengthen the string.
    std::string marks;
    for (const StepView* view : display.GetComponentsInChildren<StepView>()) {
        marks += IsUp(*view, "Passed") ? 'x' : IsUp(*view, "Selected") ? 'o' : '.';
    }
    EXPECT_EQ(marks, "xo.");
    EXPECT_EQ(selector.parent(), &display.stepViews[1]->transform());
    // Step 3 lies past the last view, whose index is 2, so the selector has to stay on that last
    // one.
    model.step.setValue(2);
    model.step.setValue(3);
    EXPECT_EQ(selector.parent(), &display.stepViews[2]->transform());
}

TEST(LevelTimer, BlinksDownToZeroOnce) {
    TestEngine world;
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    auto& timer = *world.Spawn(R"({"template": "@UI/Widgets/Timer"})").GetComponent<LevelTimer>();
    const engine::Text& text = *timer.GetComponentInChildren<engine::Text>();
    int completions = 0;
    timer.onComplete().On([&] { ++completions; });
    timer.setSec(65);
    EXPECT_EQ(text.text(), "01:05");
    // A time below zero shows as 00:00. Running it must not count as a completion either, as the
    // later check for 0 completions covers this run too.
    timer.setSec(-3);
    timer.Run();
    EXPECT_EQ(text.text(), "00:00");

    timer.setSec(6);
    timer.Run();
    // A second Run must not start a second countdown: after 1.1 s one second is gone and the text
    // is 00:05, where two countdowns would have taken off more.
    timer.Run();
    world.RunFor(1.1f);
    EXPECT_EQ(text.text(), "00:05");
    EXPECT_NE(text.color(), engine::Color::White());
    world.RunFor(1);
    EXPECT_EQ(text.color(), engine::Color::White());
    // Stopped 2.1 s in, with two whole seconds counted off: 6 - 2 = 4. The 9 s that follow must
    // change nothing.
    timer.Stop();
    world.RunFor(9);
    EXPECT_EQ(timer.sec(), 4);
    EXPECT_EQ(completions, 0);
    // Goes on from 4, so 9 s runs well past zero, and the completion must still come just once.
    timer.Run();
    world.RunFor(9);
    EXPECT_EQ(completions, 1);
}

// The press starts play, which removes the first hint. The one that waits for a drag outlives the
// press and goes after the thumb moves. The one for End stays, as the run is still under way on a
// long track.
TEST(Hints, GoOnTheirStateOrOnTheDragAfterIt) {
    Game game(test::Setup().Levels({Track().Space(100).text()}));
    const auto hint = [&](const char* type, const char* state) {
        return &Place(game, fmt::format(R"({{"CanvasGroup": {{}}, "{}": {{"_state": "{}"}}}})", type, state));
    };
    const auto* onPlay = hint("DeactivateHintViewOnState", "Play");
    const auto* onEnd = hint("DeactivateHintViewOnState", "End");
    const auto* onDrag = hint("DeactivateHintViewOnStateWithDrag", "Play");
    game.thumb.Press(playtest::Thumb::Rest);
    game.RunFor(1);
    EXPECT_FALSE(engine::IsAlive(onPlay));
    EXPECT_TRUE(engine::IsAlive(onDrag));

    game.thumb.MoveTo({0.6f, 0.5f});
    game.RunFor(1);
    EXPECT_FALSE(engine::IsAlive(onDrag));
    EXPECT_TRUE(engine::IsAlive(onEnd));
}

// The threshold is inclusive: with level 2 saved, 2 is reached and 3 is not.
TEST(EnableFromLevel, CountsSavedLevels) {
    Game game(test::Setup().Saved("Level", 2));
    const auto& reached = Place(game, R"({"EnableFromLevel": {"_fromLevel": 2}})");
    const auto& ahead = Place(game, R"({"EnableFromLevel": {"_fromLevel": 3}})");
    game.RunFor(0.1f);
    EXPECT_TRUE(reached.activeSelf());
    EXPECT_FALSE(ahead.activeSelf());
}

TEST(FeverView, ThrobsOnlyInFever) {
    TestEngine world;
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    auto& view = *world.Spawn(R"({"template": "@UI/Widgets/Fever"})").GetComponent<FeverView>();
    const engine::Transform& circle = *view.transform().Find("Circle");
    view.SetState(FeverState::Fever);
    // The fill is the share of the way from 10 to 30: (15 - 10) / (30 - 10) = 0.25.
    view.SetAmount(15, 10, 30);
    world.RunFor(0.3f);
    EXPECT_FLOAT_EQ(circle.Find("Progress")->GetComponent<engine::Image>()->fillAmount(), 0.25f);
    EXPECT_GT(circle.localScale().x, 1.1f);

    // Leaving fever must bring the scale back to exactly 1, not leave it wherever the throb was.
    // Stop goes further and hides the whole view.
    view.SetState(FeverState::Gain);
    world.RunFor(0.3f);
    EXPECT_EQ(circle.localScale().x, 1);
    EXPECT_FALSE(IsUp(view, "Vignette"));
    view.SetState(FeverState::Stop);
    EXPECT_FALSE(view.object().activeSelf());
}

// The template is spawned turned by 40 degrees, yet the angle expected is that of the rocking
// alone: the rocking sets the angle and does not add to it.
TEST(EmojiIcon, WearsOneOfItsFacesAndRocksUntilStopped) {
    TestEngine world;
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    auto& emoji =
        *world.Spawn(R"({"template": "@UI/Widgets/Emoji", "rotation": [0, 0, 40]})").GetComponent<EmojiIcon>();
    world.RunFor(0.5f);
    EXPECT_THAT(emoji.sprites, testing::Contains(emoji.sprite()));
    // 15 degrees either way, three radians a second: sin(3 x 0.5) x 15 = 14.96 degrees half a second in.
    EXPECT_NEAR(emoji.transform().localEulerAngles().z, 14.96f, 0.4f);
    // Stopping freezes the angle where it is. Had it gone on rocking, one second in would give
    // sin(3) x 15 = 2.1 degrees.
    emoji.playing = false;
    world.RunFor(0.5f);
    EXPECT_NEAR(emoji.transform().localEulerAngles().z, 14.96f, 0.4f);
}

TEST(FixedJoystickView, ReturnsToTheCentreUnlessTakenAgain) {
    Game game(test::Setup().Content("Settings/JoystickSettings", R"({"type": "JoystickSettings", "radius": 40})"));
    auto& view = *Place(game, R"({"template": "@UI/Widgets/FixedJoystick"})").GetComponent<FixedJoystickView>();
    const engine::Transform& pointer = *view.transform().Find("Pointer");
    game.Step();
    EXPECT_TRUE(view.IsPointerInside({300, 480}));
    EXPECT_FALSE(view.IsPointerInside({340, 480}));

    // Letting go starts the return to the centre, and steering at once must cancel it: after 0.4 s
    // the pointer still stands at 1 x 40.
    view.JoystickStopUsing();
    view.UpdateJoystickDirection({1, 0});
    game.RunFor(0.4f);
    EXPECT_EQ(pointer.anchoredPosition().x, 40);
    // With no steering after it, the return ends at exactly 0 within 0.4 s.
    view.JoystickStopUsing();
    game.RunFor(0.4f);
    EXPECT_EQ(pointer.anchoredPosition().x, 0);
}

TEST(JoystickView, FloatsUnderTheSteeringFingerOnlyWhereTheJoystickIsOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        Game game(on ? test::Setup().Content("Settings/GameCoreSettings", R"({"controls": {"enableJoystick": true}})")
                     : test::Setup());
        // The view is hidden before the press, so inactive objects have to be included in the
        // search.
        const JoystickView* view = game.Find<JoystickView>(engine::Inactive::Include);
        ASSERT_NE(view, nullptr);
        game.thumb.Press({0.3f, 0.4f});
        game.RunFor(0.2f);
        game.thumb.MoveTo({0.32f, 0.4f});  // a little way, inside the joystick's radius
        game.RunFor(0.2f);
        EXPECT_EQ(view->object().activeInHierarchy(), on);
        if (on) {
            // The thumb works in shares of the screen, hence the multiplication by its size. The
            // view must stand where the finger came down, not where it has moved to since.
            const engine::Vec2 pressed = engine::Vec2(0.3f, 0.4f) * engine::Vec2(engine::Screen::size());
            EXPECT_THAT(view->transform().position(), test::Near({pressed, 0}, 0.5f));
            EXPECT_GT(view->transform().Find("Pointer")->anchoredPosition().x, 5);
        }
        game.thumb.Lift();
        game.RunFor(0.2f);
        EXPECT_FALSE(view->object().activeInHierarchy());
    }
}

}  // namespace
}  // namespace test
