/*
 * Checks the framework's base classes inside a small engine world: delayed destruction, switchable
 * controllers, settings loaded from content, version numbers and the state machine with its
 * listeners. The game's types are registered before each test, since authored content names them.
 * State changes travel from the machine through a signal hub to the listeners, so both ends must
 * be given the same hub. Expected errors are taken from the world's log and compared word for
 * word.
 */
#include <gmock/gmock.h>

#include "app/GameTypes.h"
#include "engine/assets/Content.h"
#include "framework/AppVersion.h"
#include "framework/base/ControllerSwitchableByState.h"
#include "framework/base/CoreBehaviour.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/states/StateListener.h"
#include "framework/states/StateMachine.h"
#include "support/engine/TestEngine.h"

namespace rollcall {
namespace {

using testing::ElementsAre;

class Bases : public testing::Test {
protected:
    // The world member is complete before this body runs, so the registry belongs to the running
    // engine.
    Bases() { RegisterGameTypes(engine::Service<engine::TypeRegistry>()); }

    test::TestEngine world;
};

TEST_F(Bases, OnlyTheFirstDestroyCountsAndTheEndIsAnnouncedOnce) {
    auto* behaviour = world.Spawn("{}").AddComponent<CoreBehaviour>();
    int ends = 0;
    behaviour->onDestroy().On([&] { ++ends; });
    behaviour->Destroy(0.5f);
    // The second request would end the object at once if it counted; the first one's half second
    // stands.
    behaviour->Destroy();
    // The flag turns true with the request, well before the end is announced.
    EXPECT_TRUE(behaviour->isDestroyed());
    world.RunFor(0.4f);
    EXPECT_EQ(ends, 0);
    world.RunFor(0.2f);
    EXPECT_EQ(ends, 1);
    // Handlers are dropped once they have been told.
    EXPECT_EQ(behaviour->onDestroy().count(), 0);
    EXPECT_FALSE(behaviour->object().alive());
}

TEST_F(Bases, ASwitchedControllerRunsItsHooksOnRealChangesUnlessToldOtherwise) {
    struct Switched : ControllerSwitchableByState {
        void ActivateInternal() override { hooks += '+'; }
        void DeactivateInternal() override { hooks += '-'; }
        std::string hooks;
    };
    // The calls are off, on, on, off, starting inactive. With repeats denied only the two real
    // changes run a hook; otherwise all four do.
    for (const auto& [deny, hooks] : {std::pair{true, "+-"}, {false, "-++-"}}) {
        Switched controller;
        controller.denyMultipleCall = deny;
        controller.Deactivate();
        controller.Activate();
        controller.Activate();
        controller.Deactivate();
        EXPECT_EQ(controller.hooks, hooks);
    }

    Switched controller;
    // The repeated name draws a warning rather than an error, and the deactivation states are kept
    // apart.
    controller.AddActivationStates({"Play", "Play"});
    EXPECT_TRUE(controller.HasActivationState("Play"));
    EXPECT_FALSE(controller.HasDeactivationState("Play"));
    EXPECT_THAT(world.log.warnings, ElementsAre("Already has state Play"));
}

class LateSettings : public Settings<LateSettings> {};

TEST_F(Bases, SettingsAreLookedForUntilFoundAndKeepTheirDefaults) {
    // This type exists only in this test, so the game's registration does not cover it.
    engine::Service<engine::TypeRegistry>().Add<LateSettings>();
    // A failed lookup must not be remembered, or the content put in place next would never be
    // found.
    EXPECT_EQ(LateSettings::def(), nullptr);
    engine::Content::Put("Settings/LateSettings", R"({"type": "LateSettings"})");
    EXPECT_NE(LateSettings::def(), nullptr);

    engine::Content::Put("Settings/GameCoreSettings",
                         R"({"type": "GameCoreSettings", "revive": {"enable": true}, "ads": {"enableBanner": true}})");
    const GameCoreSettings* settings = GameCoreSettings::def();
    // Once found, the same object is handed out again, so pointers to settings can be compared.
    EXPECT_EQ(GameCoreSettings::def(), settings);
    EXPECT_TRUE(settings->revive.enable);
    // The content sets only one field of this group; the others keep the defaults from the code.
    EXPECT_EQ(settings->revive.countdownSec, 5);
    EXPECT_TRUE(settings->ads.enabled());
}

TEST_F(Bases, VersionsCompareByNumberAndParseAsFarAsTheyCan) {
    // As text, 10 would sort before 9.
    EXPECT_EQ(AppVersion::Compare("1.2.10", "1.2.9"), AppVersion::HIGHER);
    EXPECT_EQ(AppVersion::Compare("1.2.3", "1.3.0"), AppVersion::LOWER);
    EXPECT_EQ(AppVersion::Compare("2.0.0", "2.0.0"), AppVersion::EQUAL);

    std::array<int, 3> parts{};
    EXPECT_FALSE(AppVersion::ParseVersion("1.2", parts[0], parts[1], parts[2]));
    // The parts read before the failure are kept and the missing one becomes -1.
    EXPECT_THAT(parts, ElementsAre(1, 2, -1));
    EXPECT_FALSE(AppVersion::ParseVersion("1x.2.3", parts[0], parts[1], parts[2]));
    // Parsing stops at the first bad part, and the 1 and 2 left from the call before are
    // overwritten too.
    EXPECT_THAT(parts, ElementsAre(-1, -1, -1));
    EXPECT_THAT(world.log.TakeErrors(),
                ElementsAre("Can't parse _build_ version number", "Can't parse _major_ version number"));
}

struct Start : State {
    std::string_view id() const override { return "Start"; }
};
struct Play : State {
    std::string_view id() const override { return "Play"; }
};
// Shares the id of its base but is a type of its own, which separates lookup by type from
// listening by id.
struct Replay : Play {};

class States : public Bases {
protected:
    // Both members are built by now, and the hub, declared first, also outlives the machine that
    // points to it.
    States() { machine.hub = &hub; }

    SignalHub hub;
    StateMachineOf<Start, Replay> machine;
};

TEST_F(States, OnlyASwitchToAnotherListedStateIsAnnounced) {
    StateListener listener(&hub, "Play");
    std::vector<bool> reports;
    listener.onStateSet.On([&](bool isSet) { reports.push_back(isSet); });
    listener.EnableListen(true);
    // Enabling twice must not subscribe twice, or each change would be reported double.
    listener.EnableListen(true);

    machine.Initialize();
    machine.SetState<Start>();
    // The machine lists Replay and not Play, so the lookup fails although the ids are equal.
    machine.SetState<Play>();
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre("State Start is already set.", "Couldn't find a state"));
    machine.SetState<Replay>();
    listener.EnableListen(false);
    machine.SetState<Start>();
    // Initializing enters Start, which reports false; Replay carries the awaited id and reports
    // true. The two refused switches and the one after listening ended add nothing.
    EXPECT_THAT(reports, ElementsAre(false, true));
    // A machine without states has no first one to enter.
    EXPECT_THROW(StateMachine().Initialize(), std::out_of_range);
}

TEST_F(States, AnAuthoredListenerActsOnItsStateWhileEnabled) {
    auto& root = world.Spawn(R"({"children": [{"name": "Hint"}],
        "StateListenerMB": {"enabled": false, "stateId": "Play", "onStateSet": [{"target": "Hint", "call": "Deactivate"}]}})");
    const engine::SceneObject& hint = root.transform().Find("Hint")->object();
    auto* listener = root.GetComponent<StateListenerMB>();
    listener->hub = &hub;
    listener->Construct();

    // The listener is still disabled, so this entry goes by, and enabling it afterwards does not
    // make up for it.
    machine.SetState<Replay>();
    listener->setEnabled(true);
    // Leaving the awaited state must not run the authored call either.
    machine.SetState<Start>();
    EXPECT_TRUE(hint.activeSelf());
    machine.SetState<Replay>();
    EXPECT_FALSE(hint.activeSelf());
}

}  // namespace
}  // namespace rollcall
