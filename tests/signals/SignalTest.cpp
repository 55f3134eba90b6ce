/*
 * Pins down how a signal keeps, orders, calls and drops its handlers, and how a hub hands out
 * signals by class or by name. The tests subscribe handlers, dispatch, and then read what the
 * calls left in a Listener, a Trace or a plain value. Subscribing returns a handle, through which
 * the subscription can be changed, taken off and put back. The order of the dispatches matters,
 * since a dispatch also removes the subscriptions that are spent.
 */
#include <gmock/gmock.h>

#include "signals/SignalHub.h"
#include "signals/TheSignal.h"

namespace rollcall {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Listener {
    virtual ~Listener() = default;
    // Add is virtual and Count is not, so both kinds of member pointer are compared when handlers
    // are looked up.
    virtual void Add(int amount) { sum += amount; }
    void Count() { ++calls; }

    int sum = 0;
    int calls = 0;
};

// Hands out handlers that write their letter when they are called.
struct Trace {
    auto operator()(char letter) {
        return [this, letter] { text += letter; };
    }
    std::string text;
};

void Double(int& value) {
    value *= 2;
}

TEST(Signal, HandlersAreEqualByTargetAndMethod) {
    TheSignalInt signal;
    Listener a;
    Listener b;
    const auto first = signal.On(&a, &Listener::Add);
    // The same handler may be subscribed twice and is then called twice: 5 + 5 makes the 10 below.
    signal.On(&a, &Listener::Add);
    signal.On(&a, &Listener::Count);
    signal.On(&b, &Listener::Add);
    signal.Dispatch(5);
    EXPECT_EQ(a.sum, 10);

    // One Off removes both equal subscriptions and returns the handle of the first; the next Off
    // finds nothing and yields an empty handle.
    EXPECT_EQ(signal.Off(&a, &Listener::Add), first);
    EXPECT_FALSE(signal.Off(&a, &Listener::Add));
    EXPECT_FALSE(signal.Has(&a, &Listener::Add));
    signal.Dispatch(1);
    EXPECT_EQ(a.sum, 10);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.sum, 6);
}

TEST(Signal, FunctionsAndKeptLambdasCanBeUnsubscribed) {
    TheSignal<int&> signal;
    const Handler<int&> increment = [](int& value) { ++value; };
    signal.On(Double);
    signal.On(increment);
    signal.On([](int& value) { value += 100; });
    int value = 3;
    // The handlers run in the order of subscription: 3 is doubled to 6, incremented to 7 and
    // raised to 107.
    signal.Dispatch(value);
    EXPECT_EQ(value, 107);

    signal.Off(Double);
    // On with false as its first argument unsubscribes. Just the unnamed lambda is left, so 107
    // becomes 207.
    signal.On(false, increment);
    signal.Dispatch(value);
    EXPECT_EQ(value, 207);
}

TEST(Signal, SingleKeepsTheExistingSubscriptionAsItIs) {
    TheSignal<> signal;
    Listener listener;
    const auto handle = signal.On(true, {&listener, &Listener::Count}, true).Countdown(3);
    EXPECT_EQ(signal.On(&listener, &Listener::Count, true), handle);
    // With the last argument true, an equal handler that is already there is returned untouched:
    // Once does not cut its countdown from 3 to 1.
    EXPECT_EQ(signal.Once(&listener, &Listener::Count, true), handle);
    EXPECT_EQ(handle.countdown(), 3);
    EXPECT_EQ(signal.count(), 1);
}

TEST(Signal, CallsByPriorityThenBySubscription) {
    TheSignal<> signal;
    Trace trace;
    signal.On(trace('c'));
    const auto first = signal.On(trace('a')).Priority(10000);
    signal.On(trace('e')).Priority(-1);
    signal.On(trace('d'));
    signal.On(trace('b')).Priority(1000);
    // The handle keeps its priority while it is off, so 'a' still comes first although it is now
    // the latest subscription.
    first.Off().On();
    signal.Dispatch();
    EXPECT_EQ(trace.text, "abcde");
}

TEST(Signal, CountdownSpendsOnlyRealCalls) {
    TheSignal<> signal;
    Trace trace;
    bool open = false;
    signal.Once(trace('o'));
    // A countdown of 0 is accepted and counted, but the next dispatch removes the handler without
    // calling it.
    signal.On(trace('z')).Countdown(0);
    // Both conditions must hold for a call. While open is false the handler is skipped and its
    // countdown stays at 2, so it can still write two letters later.
    signal.On(trace('w')).Countdown(2).When([] { return true; }).When([&] { return open; });
    EXPECT_EQ(signal.count(), 3);
    signal.Dispatch();
    EXPECT_EQ(signal.count(), 1);

    open = true;
    for (int i = 0; i < 3; ++i) signal.Dispatch();
    EXPECT_EQ(trace.text, "oww");
    EXPECT_EQ(signal.count(), 0);
}

TEST(Signal, OffConditionsRemoveBeforeOrAfterTheCallWhenAllHold) {
    TheSignal<> signal;
    Trace trace;
    const auto yes = [] { return true; };
    // False as the second argument has the condition checked before the call, so 'e' is never
    // written; 'l' is checked after its call and written once. 'k' stays, because one of its two
    // conditions fails.
    signal.On(trace('e')).OffWhen(yes, false);
    signal.On(trace('l')).OffWhen(yes);
    signal.On(trace('k')).OffWhen(yes).OffWhen([] { return false; });
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(trace.text, "lkk");
}

TEST(Signal, ChangesDuringADispatchSpareTheRunningWalk) {
    TheSignal<> signal;
    Trace trace;
    ISignalCallback removed;
    ISignalCallback promoted;
    signal.Once([&] {
        // A handler added during a dispatch waits for the next one: 'n' is missing from the first
        // group and, being added with Once, is gone again from the third.
        signal.Once(trace('n'));
        removed.Off();
        // The new priority does not reorder the walk under way, which still gives "ap"; from the
        // second dispatch on 'p' comes first.
        promoted.Priority(1);
    });
    removed = signal.On(trace('r')).OffWhen([] { return true; }, false);
    signal.On(trace('a'));
    promoted = signal.On(trace('p'));
    for (int i = 0; i < 3; ++i) {
        signal.Dispatch();
        trace.text += ' ';
    }
    EXPECT_EQ(trace.text, "ap pan pa ");
}

TEST(Signal, NestedDispatchEndsBeforeTheOuterGoesOn) {
    TheSignalInt signal;
    std::string trace;
    signal.On([&](int depth) {
        // The inner dispatch runs to its end here and uses up the Once handler, so the outer walk
        // passes over it and goes on to "always0".
        if (depth == 0) signal.Dispatch(1);
    });
    signal.Once([&](int depth) { trace += "once" + std::to_string(depth); });
    signal.On([&](int depth) { trace += " always" + std::to_string(depth); });
    signal.Dispatch(0);
    EXPECT_EQ(trace, "once1 always1 always0");
}

TEST(Signal, MayBeDestroyedByItsOwnHandler) {
    auto signal = std::make_unique<TheSignal<>>();
    Trace trace;
    signal->On([&] {
        signal.reset();
        // The handler still uses its capture after the signal is gone, so the dispatch has to keep
        // the handler alive until it returns.
        trace.text += 'a';
    });
    const auto later = signal->On(trace('b'));
    signal->Dispatch();
    EXPECT_EQ(trace.text, "a");
    EXPECT_FALSE(later.IsAddedToSignal());
    // A handle that outlives its signal accepts changes without throwing, and they have no effect.
    EXPECT_FALSE(later.On().Priority(1).IsAddedToSignal());
}

TEST(Signal, AFailingHandlerEndsTheDispatch) {
    TheSignal<> signal;
    Trace trace;
    signal.Once(trace('a'));
    const auto failing = signal.On([] { throw std::runtime_error("boom"); });
    signal.On(trace('b'));
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    // The exception leaves the spent 'a' in the count. The next dispatch removes it without
    // calling it again, which is why the text ends as "ab" and not "aab".
    EXPECT_EQ(signal.count(), 3);

    failing.Off();
    signal.Dispatch();
    EXPECT_EQ(trace.text, "ab");
    EXPECT_EQ(signal.count(), 1);
}

TEST(Signal, MisusedHandlesThrow) {
    TheSignal<> signal;
    const auto handle = signal.On([] {});
    EXPECT_THAT([&] { handle.Once(); },
                ThrowsMessage<std::logic_error>(StrEq("Signal already contains this callback.")));
    // A countdown of -1 stands for a subscription without a limit.
    EXPECT_EQ(handle.countdown(), -1);
    signal.OffAll();
    EXPECT_THAT([&] { handle.Off(); },
                ThrowsMessage<std::logic_error>(StrEq("Signal does not contain this callback.")));
}

}  // namespace

// These types stay outside the unnamed namespace, as a test below expects the hash of Ping to be
// its plain qualified name.
struct TestSignals {
    struct Ping : ASignal<> {};
    struct Pong : ASignal<> {};
    struct Score : ASignal<int, float> {};
};

TEST(SignalHub, KeepsOneSignalOfEachClass) {
    SignalHub hub;
    SignalHub next;
    auto& ping = hub.Get<TestSignals::Ping>();
    ping.On([] {});
    EXPECT_EQ(hub.Get<TestSignals::Pong>().count(), 0);
    EXPECT_EQ(next.Get<TestSignals::Ping>().count(), 0);
    EXPECT_EQ(&hub.Get<TestSignals::Ping>(), &ping);
    EXPECT_EQ(ping.hub(), &hub);
    EXPECT_THAT([&] { ping.setHub(nullptr); },
                ThrowsMessage<std::logic_error>(StrEq("Hub can be set only once. From SignalHub.")));
}

TEST(SignalHub, FindsSignalsByNameWhenTheArgumentsMatch) {
    SignalHub hub;
    Listener listener;
    const std::string ping = hub.Get<TestSignals::Ping>().hash();
    EXPECT_EQ(ping, "rollcall::TestSignals::Ping");
    hub.OnToHash(ping, {&listener, &Listener::Count});
    hub.OnceToHash(ping, {&listener, &Listener::Count});
    hub.DispatchToHash(ping);
    // The first dispatch reaches both subscriptions and the second just the lasting one, which
    // makes three calls; after the Off the third adds none.
    hub.DispatchToHash(ping);
    hub.OffFromHash(ping, {&listener, &Listener::Count});
    hub.DispatchToHash(ping);
    EXPECT_EQ(listener.calls, 3);

    auto& score = hub.Get<TestSignals::Score>();
    score.On([&](int points, float) { listener.sum += points; });
    hub.DispatchToHash(score.hash());
    // Arguments must match in type exactly: an int in place of the float is not converted, and the
    // dispatch is dropped without an error, as is one to an unknown name.
    hub.DispatchToHash(score.hash(), 1, 1);
    hub.DispatchToHash("Nobody", 2, 1.0f);
    hub.DispatchToHash(score.hash(), 4, 1.0f);
    EXPECT_EQ(listener.sum, 4);
}

}  // namespace rollcall
