/*
 * Plays event streams, reactive values and coroutine routines through simulated frames and checks
 * what arrives, in which order and when it stops. Handlers and routines push numbers into one
 * shared list, so a single comparison proves both the values and their order. Where a test gives
 * no frame length, its figures rest on frames of 0.02 s.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/streams/Reactive.h"
#include "engine/streams/Routine.h"
#include "engine/streams/Streams.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Scheduling : testing::Test, test::TestEngine {
    std::function<void(int)> Hear() {
        return [this](int value) { heard.push_back(value); };
    }

    Routine Waits() {
        heard.push_back(frame);
        co_await Wait::NextFrame();
        heard.push_back(frame);
        co_await Wait::Seconds(0.1f);
        heard.push_back(frame);
        co_await Wait::UnscaledSeconds(0.1f);
        co_await Wait::Until([] { return true; });
        heard.push_back(frame);
        co_await Wait::Until([this] { return frame == 30; });
        heard.push_back(frame);
    }

    // Both arguments are taken by value, so they live in the coroutine's own frame across the
    // waits. The unnamed pointer only lets a test see when that frame is freed.
    Routine EachFrame(std::function<void()> call, std::shared_ptr<int> = {}) {
        for (;;) {
            co_await Wait::NextFrame();
            call();
        }
    }

    std::vector<int> heard;
    int frame = 0;
    StreamSource<int> numbers;
};

TEST_F(Scheduling, StreamStepsApplyInOrder) {
    const auto isEven = [](int n) { return n % 2 == 0; };
    const auto isSmall = [](int n) { return n < 5; };
    const Subscription first = numbers.stream().Where(isEven).TakeWhile(isSmall).Subscribe(Hear());
    const Subscription second = numbers.stream().TakeWhile(isSmall).Where(isEven).Subscribe(Hear());
    for (int n : {1, 2, 7, 4, 6, 0}) numbers.Emit(n);
    // The first chain drops 7 as odd before the limit sees it and ends at 6. The second meets 7 at
    // its limit and ends there, so 4 is heard once.
    EXPECT_THAT(heard, ElementsAre(2, 2, 4));
    EXPECT_FALSE(first.active() || second.active());
}

TEST_F(Scheduling, HandlersMayDisposeSubscribeThrowAndFreeTheSource) {
    auto source = std::make_unique<StreamSource<int>>();
    Subscription next;
    source->stream().Subscribe([&](int n) {
        // This frees the source in the middle of its own Emit, so 3 must stay the last number
        // sent: the pointer is null afterwards.
        if (n == 3) return source.reset();
        if (n == 2) throw std::runtime_error("oops");
        // On 1 the later handler is disposed before its turn, and the one subscribed meanwhile
        // hears nothing until 2.
        next.Dispose();
        source->stream().Subscribe(Hear());
    });
    next = source->stream().Subscribe(Hear());
    for (int n : {1, 2, 3}) source->Emit(n);
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Scheduling, ReactiveGivesItsValueAndThenChanges) {
    Reactive<int> step(3);
    step.stream().Subscribe(Hear());
    for (int n : {3, 4, 4, 3}) step.setValue(n);
    EXPECT_THAT(heard, ElementsAre(3, 4, 3));
}

TEST_F(Scheduling, TickStreamsFollowTheFrameUntilTheirObjectIsDestroyed) {
    SceneObject* owner = SceneObject::Create("Owner");
    Streams::EveryLateFrame().UntilDestroyed(owner).Subscribe([this] { heard.push_back(3); });
    Streams::EveryFrame().UntilDestroyed(owner).Subscribe([this] { heard.push_back(2); });
    Streams::EveryPhysicsStep().UntilDestroyed(owner).Subscribe([this] { heard.push_back(1); });
    Destroy(owner);
    Step(3, 0.045f);
    // Destruction takes effect after the first frame, which still runs whole: two physics steps
    // fit into its 0.045 s, then come the frame and the late frame, whatever the order of
    // subscribing.
    EXPECT_THAT(heard, ElementsAre(1, 1, 2, 3));
}

TEST_F(Scheduling, RoutineStartsAtOnceAndWaitsAsAsked) {
    Time::setTimeScale(0.5f);
    const RoutineHandle routine = StartRoutine({}, Waits());
    while (++frame < 40) Step();
    // At half speed a frame passes 0.01 s of scaled time, so 0.1 s takes ten frames, 1 to 11, and
    // 0.1 s unscaled takes five, 11 to 16. A condition that already holds costs no frame.
    EXPECT_THAT(heard, ElementsAre(0, 1, 11, 16, 30));
    EXPECT_FALSE(routine.running());
}

TEST_F(Scheduling, RoutineEndsWhenItStopsItselfThrowsOrLosesItsOwner) {
    SceneObject* owner = SceneObject::Create("Owner");
    RoutineHandle self;
    self = StartRoutine({}, EachFrame([&] {
                            // Stopping itself lets the current call finish, so 1 is still pushed,
                            // but the routine is not resumed.
                            self.Stop();
                            heard.push_back(1);
                        }));
    StartRoutine({}, EachFrame([] { throw std::runtime_error("oops"); }));
    StartRoutine(owner, EachFrame([this] { heard.push_back(2); }));
    Destroy(owner);
    Step(3);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Scheduling, WorkOfAnUnloadedSceneNeverRuns) {
    const auto held = std::make_shared<int>();
    StartRoutine({}, EachFrame([this] { heard.push_back(1); }, held));
    Streams::EveryFrame().Subscribe([this] { heard.push_back(2); });
    numbers.stream().Subscribe(Hear());
    StartRoutine(Scope::App(), EachFrame([this] { heard.push_back(3); }));
    Scenes::Unload(Scenes::current());
    Step(2);
    numbers.Emit(4);
    EXPECT_THAT(heard, ElementsAre(3, 3));
    // Only the local pointer is left, which shows that unloading destroyed the suspended coroutine
    // together with its arguments.
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace engine
