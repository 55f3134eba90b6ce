/*
 * Plays tweens and sequences frame by frame and compares transforms, canvas values and the order
 * of callbacks with figures worked out by hand. Callbacks leave named notes in one list, so a
 * missing, doubled or misplaced call shows up in a single comparison. A default step lasts 0.02 s,
 * so 25 steps make half a second. Tweens belong to the running engine and the tests hold mere
 * handles to them, which is why chained calls also work on const handles.
 */
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "support/engine/Near.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::IsEmpty;

// The engine is a base class, so it already runs when the box, a member, is created in its scene.
struct Tweening : testing::Test, test::TestEngine {
    Tween::Callback Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }
    float x() const { return box.localPosition().x; }
    // Linear easing keeps the expected positions plain fractions of the way.
    Tween SlideTo(float to, float seconds) { return Tweens::MoveLocalX(box, to, seconds).WithEase(Ease::Linear); }

    std::vector<std::string> notes;
    Transform& box = SceneObject::Create("Box")->transform();
};

TEST(Eases, HaveTheirShapeAndNoJumps) {
    for (auto [ease, half] : {std::pair{Ease::Linear, 0.5f},
                              {Ease::InQuad, 0.25f},
                              {Ease::OutQuad, 0.75f},
                              {Ease::InOutQuad, 0.5f},
                              {Ease::InOutSine, 0.5f},
                              {Ease::OutQuint, 0.96875f},
                              {Ease::InBack, -0.0877f},
                              {Ease::OutBack, 1.0877f},
                              {Ease::OutBounce, 0.7656f}}) {
        EXPECT_NEAR(Evaluate(ease, 0.5f), half, 1e-4f);
        // The steepest curve here is OutBounce, which reaches a slope of about 5.5, or 0.0055 per
        // step of 0.001; a larger difference would be a jump.
        for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.006f) << t;
    }
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndEndsOnTime) {
    const Tween tween = Tweens::MoveLocalX(box, 12, 0.2f).WithDelay(0.1f);
    tween.OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(4);
    // Four frames are 0.08 s, still within the delay, so the tween must start from this 4 and not
    // from the 0 it was made at.
    box.setLocalPosition({4, 1, 0});
    Step(6);
    // Ten frames in, half of the 0.2 s has passed. The default ease has then covered three
    // quarters of the way: 4 + 0.75 x 8 = 10. The y set by hand is left alone.
    EXPECT_THAT(box.localPosition(), Near({10, 1, 0}));
    Step(4);
    EXPECT_THAT(notes, ElementsAre("start"));
    Step();
    EXPECT_EQ(x(), 12);
    tween.Kill();
    // Killing by hand after the end must still leave exactly one kill note.
    EXPECT_THAT(notes, ElementsAre("start", "complete", "kill"));
}

TEST_F(Tweening, RelativeFromSpeedBasedAndBackAndForth) {
    struct Case {
        std::function<void(Tween)> setUp;
        float atOnce, afterHalfASecond, atTheEnd;
    };
    // Each case alters a linear slide from 2 to 6 in one second. Speed based, the 1 means units
    // per second, so the way of 4 takes four seconds and half a second covers 0.5. Relative loops
    // start over from the same place, so three of them end at 8 and not at 20.
    for (const Case& c : {Case{[](Tween t) { t.Relative(); }, 2, 5, 8}, Case{[](Tween t) { t.From(0); }, 0, 3, 6},
                          Case{[](Tween t) { t.From(); }, 6, 4, 2}, Case{[](Tween t) { t.SpeedBased(); }, 2, 2.5f, 6},
                          Case{[](Tween t) { t.BackAndForth(2); }, 2, 4, 2},
                          Case{[](Tween t) { t.Relative().WithLoops(3); }, 2, 5, 8}}) {
        box.setLocalPosition({2, 0, 0});
        c.setUp(SlideTo(6, 1));
        EXPECT_EQ(x(), c.atOnce);
        Step(25);
        EXPECT_NEAR(x(), c.afterHalfASecond, 1e-4f);
        // With the half second before it, this outlasts the slowest case, so no tween is left to
        // disturb the next one.
        RunFor(4);
        EXPECT_EQ(x(), c.atTheEnd);
    }
}

TEST_F(Tweening, RotateTakesTheShortWayAndSpinEveryTurn) {
    Tweens::RotateLocal(box, {0, 0, 340}, 1).WithEase(Ease::Linear);
    Step(25);
    // From 0 to 340 the short way is 20 degrees backwards; half of it is -10, read as 350.
    EXPECT_THAT(box.localEulerAngles(), Near({0, 0, 350}, 0.01f));
    Step(25);
    Tweens::SpinLocal(box, {0, 0, -420}, 1).WithEase(Ease::Linear);
    Step(10);
    // Spinning goes the whole way from 340 to -420, which is -760. A fifth of that is -152, and
    // 340 - 152 = 188.
    EXPECT_THAT(box.localEulerAngles(), Near({0, 0, 188}, 0.01f));
}

TEST_F(Tweening, InterruptedPunchesDoNotAddUp) {
    for (int i = 0; i < 3; ++i) {
        // Killing has to take back the punch's offset, or the next one would start near 1.5 and
        // reach about 2.
        Tweens::Kill(&box);
        Tweens::PunchScale(box, Vec3(0.5f), 0.3f);
        Step(4);
        EXPECT_NEAR(box.localScale().x, 1.5f, 0.02f);
    }
    RunFor(0.3f);
    EXPECT_THAT(box.localScale(), Near(Vec3(1)));
}

TEST_F(Tweening, OnlyUnscaledWorkGoesOnWhileTimeStandsStill) {
    Time::setTimeScale(0);
    SlideTo(1, 0.1f).OnStart(Note("scaled"));
    // Delayed calls ignore the time scale unless told otherwise, while a slide follows it and here
    // never even starts.
    Tweens::DelayedCall(0.1f, Note("call"));
    Tweens::DelayedCall(0.1f, Note("scaled call")).IgnoreTimeScale(false);
    Sequence::Create().IgnoreTimeScale().Append(Tweens::Scale(box, 2, 0.1f)).OnComplete(Note("sequence"));
    Step(5);
    EXPECT_THAT(notes, ElementsAre("call", "sequence"));
}

TEST_F(Tweening, SequenceKeepsItsOrderAtAnyFrameRate) {
    for (float framesInOne : {1.0f, 16.5f, 250.0f}) {
        // One step now covers 0.02 s, 0.33 s or 5 s, so a single frame may cross several steps of
        // the sequence or all of them.
        Time::setTimeScale(framesInOne);
        notes.clear();
        box.setLocalPosition({});
        const Sequence inner = Sequence::Create().AppendInterval(0.1f).Append(SlideTo(1, 0.1f).Relative());
        const Sequence outer = Sequence::Create()
                                   .AppendCallback(Note("first"))
                                   .Append(SlideTo(3, 0.2f).OnComplete(Note("slid")))
                                   .Join(Tweens::Scale(box, 2, 0.5f).OnComplete(Note("scaled")))
                                   .Append(inner.OnStart(Note("inner")))
                                   .OnComplete(Note("done"));
        // The joined scaling starts along with the slide and lasts longer, so the inner sequence
        // begins at 0.5 and adds 0.2.
        EXPECT_FLOAT_EQ(outer.duration(), 0.7f);
        while (outer.active()) Step();
        EXPECT_THAT(notes, ElementsAre("first", "slid", "scaled", "inner", "done"));
        // The inner slide is relative and must read its start only after the first has reached 3,
        // even if both fall within one frame.
        EXPECT_EQ(x(), 4);
    }
}

TEST_F(Tweening, LoopingSequenceRewindsAndCallsEachTime) {
    const Sequence loop = Sequence::Create().WithLoops(Tween::Endless).OnKill(Note("kill"));
    loop.AppendInterval(0.1f).AppendCallback(Note("go")).Append(SlideTo(1, 0.1f).Relative());
    Step(12);
    // A round lasts ten frames. After twelve, the second round is in its interval and the box is
    // back at its start.
    EXPECT_EQ(x(), 0);
    Step(6);
    // At 0.36 s the second round is 0.16 s old, so its slide has run for 0.06 s of 0.1 s.
    EXPECT_NEAR(x(), 0.6f, 1e-4f);
    loop.Kill();
    Step(20);
    EXPECT_THAT(notes, ElementsAre("go", "go", "kill"));
}

TEST_F(Tweening, CallbacksMayKillMakeAndThrow) {
    // Only the address serves as the id; the value plays no part.
    const int id = 0;
    Sequence::Create()
        .WithId(&id)
        .AppendCallback([] { throw std::runtime_error("oops"); })
        .AppendCallback([&] {
            // This also kills the sequence now running and the slide still waiting for its turn in
            // this frame, so neither may note anything more.
            Tweens::Kill(&id);
            for (int i = 0; i < 100; ++i) Tweens::DelayedCall(0, Note("made")).WithId(&id);
        })
        .AppendCallback(Note("after its death"));
    SlideTo(1, 0).WithId(&id).OnComplete(Note("killed before its turn"));
    Step();
    // Even with no delay, tweens made during the update wait for the next frame. The exception
    // before them was logged and did not stop the sequence.
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    Step();
    EXPECT_EQ(notes, std::vector<std::string>(100, "made"));
}

TEST_F(Tweening, EndsSilentlyWithItsTargetOrLinkAndItsSequencePlaysOn) {
    // A link to the app does not save a tween whose own target is destroyed: it gets its kill call
    // but no completion.
    SlideTo(1, 0.2f).LinkTo(Scope::App()).OnComplete(Note("target")).OnKill(Note("kill"));
    Tweens::DelayedCall(0.2f, Note("link")).LinkTo(box);
    Sequence::Create().Append(SlideTo(1, 0.2f).OnComplete(Note("step"))).OnComplete(Note("sequence"));
    Destroy(&box.object());
    RunFor(0.3f);
    EXPECT_THAT(notes, ElementsAre("kill", "sequence"));
}

TEST_F(Tweening, OnlyTheAppsWorkOutlivesTheScene) {
    Transform& kept = SceneObject::Create("Kept")->transform();
    Tweens::Scale(kept, 2, 0.2f).OnComplete(Note("moved to the app"));
    KeepAcrossScenes(kept.object());
    Tweens::DelayedCall(0.2f, Note("app")).LinkTo(Scope::App());
    Tweens::DelayedCall(0.2f, Note("scene"));
    // Reading the name here requires kill callbacks to run while the scene's objects still exist.
    const Tween slide = SlideTo(1, 0.2f).OnKill([this] { notes.push_back(box.name()); });
    Scenes::Unload(Scenes::current());
    RunFor(0.3f);
    EXPECT_FALSE(slide.active());
    EXPECT_THAT(notes, ElementsAre("Box", "moved to the app", "app"));
}

TEST_F(Tweening, AuthoredAnimationPlaysAtStartOrWhenAsked) {
    auto& spinner = Spawn(R"({"TweenAnimation":
        {"kind": "Rotate", "to": [0, 360, 0], "relative": true, "ease": "Linear", "loops": -1}})");
    auto& pulse = Spawn(R"({"TweenAnimation": {"kind": "Scale", "to": [2, 2, 2], "playAtStart": false}})");
    Step(60);
    // After 1.2 s the spinner is a fifth into its second turn, 0.2 x 360 = 72, with the default
    // duration of one second.
    EXPECT_THAT(spinner.transform().localEulerAngles(), Near({0, 72, 0}, 0.1f));
    EXPECT_EQ(pulse.transform().localScale(), Vec3(1));
    pulse.GetComponent<TweenAnimation>()->Play();
    Step(50);
    EXPECT_EQ(pulse.transform().localScale(), Vec3(2));
}

TEST_F(Tweening, CanvasShortcutsStartFromWhatIsShown) {
    auto& icon = Spawn(R"({"RectTransform": {"size": [80, 80]}, "Image": {}})");
    auto& image = *icon.GetComponent<Image>();
    auto& rect = *icon.GetComponent<RectTransform>();
    Tweens::Tint(image, Color::Black(), 1);
    Tweens::Fill(image, 0, 1);
    Tweens::Resize(rect, {40, 0}, 1);
    // Eight steps of 1/16 s are exactly half a second in binary, which allows exact comparison.
    // The default ease leaves a quarter of the way: 80 to 40 gives 50, and 80 to 0 gives 20.
    Step(8, 1 / 16.0f);
    EXPECT_EQ(image.color(), (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(image.fillAmount(), 0.25f);
    EXPECT_EQ(rect.size(), Vec2(50, 20));
}

TEST(TweenHandle, IsHarmlessAfterItsEngine) {
    Sequence stale;
    for (int run = 0; run < 2; ++run) {
        test::TestEngine game;
        // In the second run the handle stems from an engine that is gone; it must neither reach a
        // tween of the new engine nor run this callback.
        stale.AppendCallback([] { FAIL(); }).Kill();
        stale = stale.OrCreate().AppendInterval(1);
        game.Step();
        EXPECT_TRUE(stale.active());
    }
    EXPECT_FALSE(stale.AppendInterval(1).active());
}

}  // namespace
}  // namespace engine
