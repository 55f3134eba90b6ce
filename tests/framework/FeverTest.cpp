/*
 * Drives the fever controller through its gains and ticks and reads the result from a recording
 * meter. The container binds the signals, the meter and the controller together, so the controller
 * reports to the meter as it would to a real view. Time passes in the test engine, whose context
 * ticks are passed on to the controller.
 */
#include <gmock/gmock.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "framework/FrameworkTypes.h"
#include "framework/QJSgnl.h"
#include "framework/fever/FeverController.h"
#include "signals/SignalHub.h"
#include "support/engine/TestEngine.h"

namespace rollcall {
namespace {

using testing::ElementsAre;

// Starts at -1, which is no amount the tests expect, so a meter that was never set can't pass for
// an empty one.
struct Meter : engine::Injectable, IFeverView {
    void SetAmount(float value, float, float) override { amount = value; }
    void SetState(FeverState state) override { states.push_back(state); }

    float amount = -1;
    std::vector<FeverState> states;
};

engine::Container& Filled(engine::Container& scene) {
    RegisterFrameworkTypes(engine::Service<engine::TypeRegistry>());
    scene.BindAtOnce<SignalHub, Meter, FeverController>();
    scene.ResolveRoots();
    return scene;
}

// The controller with a meter and the scene's signals, ticked every frame as a scene's context would.
class Fever : public testing::Test {
protected:
    Fever() {
        world.engine.On(engine::Step::ContextTicks, [this] { fever.Tick(); });
    }
    void Gain(int times) {
        while (times-- > 0) fever.Gain();
    }

    test::TestEngine world;
    engine::Container scene{engine::Scenes::current(), nullptr};
    // Members are built in this order: Filled has to bind everything before the meter below is
    // resolved.
    FeverController& fever = Filled(scene).Resolve<FeverController>();
    Meter& meter = scene.Resolve<Meter>();
};

TEST_F(Fever, DrainsFillsCoolsAndFillsAgain) {
    Gain(5);
    world.RunFor(1);
    // Ten gains fill the meter, so five make 0.5, and a second drains 0.2 of it.
    EXPECT_NEAR(meter.amount, 0.3f, 0.01f);
    world.RunFor(2);
    EXPECT_EQ(meter.amount, 0);

    Gain(10);
    EXPECT_EQ(fever.state(), FeverState::Fever);
    world.RunFor(1);
    Gain(3);
    // Cooling takes two seconds, so half is left after one; the three gains during the fever add
    // nothing.
    EXPECT_NEAR(meter.amount, 0.5f, 0.02f);
    world.RunFor(1.1f);
    EXPECT_THAT(meter.states, ElementsAre(FeverState::Gain, FeverState::Fever, FeverState::Gain));
}

TEST_F(Fever, AWinStopsTheCooling) {
    Gain(10);
    world.RunFor(1);
    scene.Resolve<SignalHub>().Get<QJSgnl::LevelSignals::Win>().Dispatch(nullptr);
    world.RunFor(2);
    EXPECT_EQ(fever.state(), FeverState::Stop);
    // Two more seconds would have emptied the meter, but it stays where the win found it.
    EXPECT_NEAR(meter.amount, 0.5f, 0.02f);
}

}  // namespace
}  // namespace rollcall
