/*
 * Plays levels to their end and checks the windows that follow: the win window, the fail window,
 * and the revive window that may come before the latter. The tests count signals such as Cancel,
 * Apply, Restart and Skip, press buttons, and compare the counts, the logged events and the saved
 * level. A refused or expired revive leads to the fail window, a paid one back into play. Much of
 * it is timing: which clock runs, how long a window fades, and what a tap in between may hit.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"
#include "framework/settings/GameCoreSettings.h"
#include "gameplay/states/GameSceneState.h"
#include "ui/Screens.h"
#include "ui/windows/GameplayMenuWindow.h"
#include "ui/windows/LevelFailWindow.h"
#include "ui/windows/ReviveWindow.h"

namespace test {
namespace {

using namespace rollcall;

// A run on this track crashes at its wall without any input, so a test only has to wait.
Track Hopeless() {
    return Track().Wall(9).Space(30);
}

// At saved level 2 a crash brings up the revive window, while the runs below that start lower go
// straight to the fail window. The setup is taken by value, so a channel can be chosen first and
// passed in.
Setup WithRevive(Setup setup = {}) {
    return setup.Saved("Level", 2);
}

TEST(WinWindow, TapGoesOnOnceButNotWhileItFadesIn) {
    test::Run run(
        Track(),
        test::Setup().Content(
            CoreSettings,
            R"({"uiWindows": {"templateRefs": [{"id": "LevelWin", "templateRef": "@UI/Windows/PlainWin"}]}})"));
    const auto nexts = run.Count<QJSgnl::LevelSignals::Next>();
    run.PlayUntilDecided();
    Await<LevelWinWindow>(run);
    run.Tap();
    EXPECT_EQ(*nexts, 0);

    // The fade is over after 0.6 seconds. The two touches that follow must still give one Next, or
    // a level would be skipped.
    run.RunFor(0.6f);
    for (int taps = 0; taps < 2; ++taps) {
        run.thumb.Press(playtest::Thumb::Rest);
        run.thumb.Lift();
    }
    run.AwaitNextLevel();
    EXPECT_EQ(*nexts, 1);
    EXPECT_EQ(run.saved("Level"), 1);
}

TEST(FailWindow, OnlyItsButtonRestarts) {
    test::Run run(Hopeless(), test::Setup().Saved("Level", 1));
    const auto restarts = run.Count<QJSgnl::LevelSignals::Restart>();
    Await<LevelFailWindow>(run, 5);
    run.Tap();
    run.Tap({0.1f, 0.3f});
    EXPECT_EQ(*restarts, 0);

    DoublePress(run, "NoThanks");
    run.AwaitNextLevel();
    EXPECT_EQ(*restarts, 1);
    EXPECT_EQ(run.saved("Level"), 1);
    // Saved level 1 is logged as L_2, since the event carries the shown number.
    EXPECT_EQ(CountEvents(run, "levelFail", "L_2"), 1);
}

TEST(FailWindow, OneVideoSkipsOneLevel) {
    for (const char* channel : {"common", "vivo"}) {
        SCOPED_TRACE(channel);
        test::Run run(Hopeless(), OnChannel(channel));
        Await<LevelFailWindow>(run, 1);
        DoublePress(run, "Video");
        run.AwaitNextLevel();
        EXPECT_EQ(run.saved("Level"), 1);
        EXPECT_EQ(CountEvents(run, "ad_video_ready", "pass_qelt"), 1);
    }
}

TEST(Offers, WithoutVideosNothingIsPaidAndTheWayOnIsOpen) {
    for (const std::string_view ads : {"none", "fail"}) {
        SCOPED_TRACE(ads);
        test::Run run(Hopeless(), WithRevive(OnChannel("xiaomi", ads)));
        // With "none" there is no video button at all; with "fail" it is there, but pressing it
        // earns nothing. Either way Continue stays away and the refusal has to work, in the revive
        // window and in the fail window alike.
        const auto decline = [&] {
            EXPECT_EQ(CanPress("Video"), ads == "fail");
            if (ads == "fail") run.Press("Video");
            run.RunFor(0.5f);
            EXPECT_FALSE(CanPress("Continue"));
            run.Press("NoThanks");
        };
        Await<ReviveWindow>(run, 1);
        decline();
        Await<LevelFailWindow>(run, 2);
        decline();
        run.AwaitNextLevel();
        EXPECT_EQ(run.saved("Level"), 2);
        EXPECT_EQ(CountEvents(run, "custom", "ad_video_ready"), 0);
    }
}

TEST(Offers, OnOppoTheInterstitialComesWithThePanelAndElsewhereWithTheRefusal) {
    for (const auto& [channel, withPanel] : {std::pair{"oppo", 1}, std::pair{"vivo", 0}}) {
        SCOPED_TRACE(channel);
        test::Run run(Hopeless(),
                      OnChannel(channel).Saved("Level", 7).Content(CoreSettings, R"({"revive": {"enable": false}})"));
        Await<LevelFailWindow>(run, 4);
        // On oppo the ad has already opened with the panel; on vivo it opens at the refusal. The
        // later count of 1 holds for both, so oppo must not show another.
        EXPECT_EQ(CountEvents(run, "adOpened", "game_fail"), withPanel);
        run.Press("NoThanks");
        run.AwaitNextLevel();
        EXPECT_EQ(CountEvents(run, "adOpened", "game_fail"), 1);
    }
}

TEST(ReviveWindow, ClockRunsOutIntoOneFailure) {
    test::Run run(Hopeless(), WithRevive());
    const auto cancels = run.Count<QJSgnl::ReviveSignals::Cancel>();
    const auto& window = Await<ReviveWindow>(run);
    // The crash slows the game down, and the clock with it.
    const float start = engine::Time::time();
    const auto playUntil = [&](float seconds) {
        run.RunUntil([&] { return engine::Time::time() >= start + seconds; });
    };
    // The clock still reads 5.0 at 0.4 seconds, has not cancelled at 5.4 and has failed the run by
    // 5.6, so its five seconds begin about half a second after the window is found.
    playUntil(0.4f);
    EXPECT_EQ(TextAt(window, "Clock/Timer"), "5.0");
    playUntil(5.4f);
    EXPECT_EQ(*cancels, 0);

    // The place is taken while the button can still be found; the tap on it comes after the
    // failure and must not start a video.
    const engine::Vec2 video = playtest::FindButton("Video").value();
    playUntil(5.6f);
    EXPECT_TRUE(run.level().failed());
    run.Tap(video);
    Await<LevelFailWindow>(run, 1);
    EXPECT_EQ(*cancels, 1);
    EXPECT_EQ(CountEvents(run, "custom", "ad_video_ready"), 0);
    EXPECT_EQ(run.Find<ReviveWindow>(), nullptr);
}

// A player who taps the second chance a moment too late must not hit what the fail window puts in its place: neither
// the video that skips the level nor the restart.
TEST(ReviveWindow, ALateTapOnItsButtonsFallsOnNothingOfTheFailWindow) {
    for (const char* button : {"Video", "NoThanks"}) {
        SCOPED_TRACE(button);
        test::Run run(Hopeless(), WithRevive());
        const auto skips = run.Count<QJSgnl::LevelSignals::Skip>();
        const auto restarts = run.Count<QJSgnl::LevelSignals::Restart>();
        Await<ReviveWindow>(run);
        ASSERT_TRUE(run.RunUntil([&] { return CanPress(button); }, 10));
        const engine::Vec2 place = playtest::FindButton(button).value();
        run.RunUntil([&] { return run.level().failed(); }, 10);
        // Measured in unscaled time, because the crash slows the scaled clock and two seconds of
        // that would last longer.
        const float failed = engine::Time::unscaledTime();
        while (engine::Time::unscaledTime() < failed + 2.0f) run.Tap(place);
        EXPECT_NE(run.Find<LevelFailWindow>(), nullptr);
        EXPECT_EQ(*skips, 0);
        EXPECT_EQ(*restarts, 0);
        EXPECT_EQ(CountEvents(run, "custom", "ad_video_ready"), 0);

        // Once the moment has passed, the fail window answers as ever.
        run.Press("NoThanks");
        run.AwaitNextLevel();
        EXPECT_EQ(*restarts, 1);
        EXPECT_EQ(*skips, 0);
        EXPECT_EQ(run.saved("Level"), 2);
    }
}

TEST(ReviveWindow, DecliningIsFinal) {
    test::Run run(Hopeless(), WithRevive());
    const auto cancels = run.Count<QJSgnl::ReviveSignals::Cancel>();
    DoublePress(run, "NoThanks");
    // Six seconds are longer than the five of the clock, so an expiry after the refusal would show
    // up as a second cancel.
    run.RunFor(6);
    EXPECT_EQ(*cancels, 1);
    EXPECT_NE(run.Find<LevelFailWindow>(), nullptr);
}

// A window that is not there counts as fully transparent, so callers can compare and add alphas
// without a null check.
float AlphaOf(const GlassUIWindow* window) {
    return window ? window->GetComponent<engine::CanvasGroup>()->alpha() : 0;
}

// The fail window comes after the pause that lets the crash be seen, whether or not a second chance came between; a
// revive window stays over the crash until then and cross-fades into it, so that nothing lets the screen go bright.
TEST(ReviveWindow, TheFailWindowTakesOverAfterItsPauseWithoutAGap) {
    for (const char* end : {"no second chance", "declined", "ran out"}) {
        SCOPED_TRACE(end);
        // `end` is a C string, so it is wrapped to compare its text and not its address.
        const bool revive = std::string_view(end) != "no second chance";
        test::Run run(Hopeless(), revive ? WithRevive() : test::Setup());
        const float pause = GameCoreSettings::def()->uiWindows.failWindowShowDelay;
        if (revive) Await<ReviveWindow>(run);
        if (std::string_view(end) == "declined") run.Press("NoThanks");
        run.RunUntil([&] { return run.level().failed(); }, 10);
        const float failed = engine::Time::time();
        // Steps frame by frame until the fail window first shows anything. Until then the revive
        // window must stay nearly opaque, or the bright screen would show through.
        for (int frame = 0; frame < 200 && AlphaOf(run.Find<LevelFailWindow>()) == 0; ++frame) {
            if (revive) {
                ASSERT_GT(AlphaOf(run.Find<ReviveWindow>()), 0.95f) << engine::Time::time() - failed;
            }
            run.Step();
        }
        EXPECT_NEAR(engine::Time::time() - failed, pause, 0.05f);
        for (int frame = 0; frame < 120 && AlphaOf(run.Find<LevelFailWindow>()) < 1; ++frame) {
            if (revive) {
                const ReviveWindow* gone = run.Find<ReviveWindow>();
                // The two alphas have to add up to about one: 0.5 and 0.5 pass, while 0.4 and 0.4
                // make 0.8 and fail.
                ASSERT_GE(AlphaOf(gone) + AlphaOf(run.Find<LevelFailWindow>()), 0.9f);
                // Only the dimmed screen is handed over: no headline of its own is seen under the new one.
                if (gone) {
                    ASSERT_EQ(gone->transform().Find("Banner")->localScale().x, 0);
                }
            }
            run.Step();
        }
    }
}

TEST(ReviveWindow, VideoStopsTheClockAndContinueResumesOnceARun) {
    // The shipped channel pays for a video at once; another shows it first.
    for (const char* channel : {"common", "vivo"}) {
        SCOPED_TRACE(channel);
        // The first wall brings the revive window; the second, after a free stretch, tests that it
        // is offered once a run.
        test::Run run(Track().Wall(9).Space(20).Wall(9).Space(30), WithRevive(OnChannel(channel)));
        const auto applies = run.Count<QJSgnl::ReviveSignals::Apply>();
        const auto cancels = run.Count<QJSgnl::ReviveSignals::Cancel>();
        const auto& window = Await<ReviveWindow>(run, 2);
        EXPECT_EQ(run.Find<GameplayMenuWindow>(), nullptr);
        run.Press("Video");
        run.RunUntil([] { return CanPress("Continue"); });
        const std::string frozen = TextAt(window, "Clock/Timer");
        // This is longer than the whole clock, so a countdown still running could not go unseen.
        run.RunFor(6);
        EXPECT_EQ(TextAt(window, "Clock/Timer"), frozen);
        EXPECT_FALSE(CanPress("NoThanks"));

        DoublePress(run, "Continue");
        EXPECT_EQ(*applies, 1);
        EXPECT_TRUE(run.Get<GameSceneState>().IsIn<GameSceneState::Play>());

        // The fading window must not swallow the finger that steers.
        const float before = run.position().x;
        run.thumb.Press(playtest::Thumb::Rest);
        // The finger moves 15 times by 0.005, or 0.075 in all, beginning right after Continue
        // while the window is still fading.
        for (int frame = 1; frame <= 15; ++frame) {
            run.thumb.MoveTo(playtest::Thumb::Rest + engine::Vec2(0.005f * static_cast<float>(frame), 0));
            run.Step();
        }
        run.thumb.Lift();
        run.RunFor(0.5f);
        EXPECT_GT(run.position().x, before + 0.1f);
        EXPECT_TRUE(CanPress("Restart"));

        // The second wall ends the run: no second chance is offered.
        Await<LevelFailWindow>(run, 1);
        // Inactive objects are searched too, so a revive window that exists but is hidden would
        // also count.
        EXPECT_EQ(run.Find<ReviveWindow>(engine::Inactive::Include), nullptr);
        EXPECT_TRUE(run.level().failed());
        EXPECT_EQ(*applies, 1);
        EXPECT_EQ(*cancels, 0);
        DoublePress(run, "NoThanks");
        run.AwaitNextLevel();
        EXPECT_EQ(run.saved("Level"), 2);
    }
}

// The menu fades out as the revive window comes up, and has finished before the quickest revive brings it back.
TEST(ReviveWindow, TheMenuGoesWithTheRunAndComesBackWithTheQuickestRevive) {
    test::Run run(Hopeless(), WithRevive());
    auto& state = run.Get<GameSceneState>();
    run.RunUntil([&] { return state.IsIn<GameSceneState::End>(); });
    // Video is pressed as soon as it can be, and Continue likewise, which leaves the menu the
    // least time to finish fading out.
    run.RunUntil([] { return CanPress("Video"); });
    EXPECT_EQ(run.Find<GameplayMenuWindow>(), nullptr);
    run.Press("Video");
    run.RunUntil([] { return CanPress("Continue"); });
    run.Press("Continue");
    ASSERT_TRUE(state.IsIn<GameSceneState::Play>());
    run.RunFor(1);
    ASSERT_NE(run.Find<GameplayMenuWindow>(), nullptr);
    EXPECT_EQ(run.Find<GameplayMenuWindow>()->GetComponent<engine::CanvasGroup>()->alpha(), 1);
}

}  // namespace
}  // namespace test
