/*
 * Checks the debugging aids by what they show: a rate meter, a panel opened by touch, a drawer of
 * labels and a pattern of taps. Objects come from JSON through Spawn, frames pass through Step or
 * RunFor, and the components' state is then read back. Input goes in as pointer events or
 * simulated fingers, so it takes the same path as a player's.
 */
#include <gmock/gmock.h>

#include "app/GameTypes.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "framework/modules/debug/ActionPattern.h"
#include "framework/modules/debug/DebugAids.h"
#include "support/engine/Finger.h"

namespace rollcall {
namespace {

// The engine is a base and not a member, so it is up before the constructor's body asks it for the
// type registry.
struct DebugAids : testing::Test, test::TestEngine {
    DebugAids() { RegisterGameTypes(engine::Service<engine::TypeRegistry>()); }
};

TEST_F(DebugAids, MeterShowsTheSmoothedRateWhereItIsAligned) {
    engine::Screen::setSize({1080, 1920});
    const auto* full = Spawn(R"({"FPSDisplay": {"_msec": true, "_metrics": true}})").GetComponent<FPSDisplay>();
    const auto* bare = Spawn(R"({"FPSDisplay": {"align": "LowerLeft", "_padding": 2}})").GetComponent<FPSDisplay>();
    Step(100, 1 / 30.0f);
    EXPECT_EQ(full->text(), "30 fps | 33.3 ms");
    EXPECT_EQ(bare->text(), "30");
    // The meter's strip is 54 high. With a padding of 2, the lower one, from 1866 to 1920, shrinks
    // on each side: it starts at 1868 and is 1076 wide and 50 high.
    EXPECT_EQ(full->rect(), (engine::Rect{{0, 0}, {1080, 54}}));
    EXPECT_EQ(bare->rect(), (engine::Rect{{2, 1868}, {1076, 50}}));
}

TEST_F(DebugAids, PanelTogglesForEachSecondThatThreeFingersAreHeld) {
    engine::SceneObject& panel = Spawn(R"({"DebugPanel": {}})");
    auto& input = engine::Service<engine::Input>();
    const auto hold = [&](int fingers, float seconds) {
        for (int id = 0; id < fingers; ++id) input.PushPointer({engine::PointerEvent::Action::Down, {}, id});
        RunFor(seconds);
        input.PushReleaseAll();
        Step();
        return panel.GetComponent<engine::CanvasGroup>()->alpha();
    };
    // Two holds of 0.9 seconds don't add up to one second, and a fourth finger spoils the hold. In
    // 2.1 seconds the panel toggles twice and is hidden again; in 1.1 it toggles once.
    EXPECT_EQ(hold(3, 0.9f), 0);
    EXPECT_EQ(hold(3, 0.9f), 0);
    EXPECT_EQ(hold(4, 1.1f), 0);
    EXPECT_EQ(hold(3, 2.1f), 0);
    EXPECT_EQ(hold(3, 1.1f), 1);
}

TEST_F(DebugAids, DrawerKeepsOneLabelAnIdAcrossScenesInTheOrderTheIdsCame) {
    const auto& authored = Spawn(R"({"DebugDrawer": {"_skin": {"label": "#ffd21f", "labelSize": 16}, "_scale": 2}})");
    DebugDrawer::DrawLabel("speed", 1);
    EXPECT_EQ(&DebugDrawer::instance(), authored.GetComponent<DebugDrawer>());
    engine::Scenes::Unload(engine::Scenes::current());
    Step();
    DebugDrawer::DrawLabel(std::string("speed"), 2.5f);
    // The samples' ids are numbers, so a text that reads the same is another id.
    DebugDrawer::DrawLabel(3, "three");
    DebugDrawer::DrawLabel("3", "text");
    DebugDrawer::DrawLabel("alpha", "first in the alphabet, last to come");
    std::vector<std::string> shown;
    for (const auto& [id, label] : DebugDrawer::instance().labels()) shown.push_back(label);
    // "speed" keeps its place at the front although its value and the type of its text changed,
    // and "three" replaces a sample's label between "World" and "2222".
    EXPECT_THAT(shown, testing::ElementsAre("2.5", "Hello", "World", "three", "2222", "3333", "4444", "text",
                                            "first in the alphabet, last to come"));
}

TEST_F(DebugAids, WrongTapStartsThePatternOver) {
    engine::SceneObject& area = Spawn(R"({"template": "@UI/Debug/TapArea"})");
    ActionPattern pattern(*area.GetComponent<DoubleButtons>(), {ActionPattern::Tap::Left, ActionPattern::Tap::Right});
    std::string story;
    pattern.onPass.On([&] { story += '!'; });
    Step();
    for (char tap : std::string("RLLRLRLR")) {
        // Added before the tap, so that a pass it completes puts its mark after it. The second L
        // of "RLL" doesn't count as a new first tap, so the R that follows passes nothing.
        story += tap;
        test::Finger(*this).Tap(area.transform().Find(tap == 'L' ? "Left" : "Right")->object());
    }
    EXPECT_EQ(story, "RLLRLR!LR!");
}

}  // namespace
}  // namespace rollcall
