/*
 * Follows the fever meter through filling, draining and cooling by calling Gain and letting game
 * time pass. The controller and a recording view are bound into the scene together, and the tests
 * read the view's last amount and the list of states it was told.
 */
#include <gmock/gmock.h>

#include "framework/fever/FeverController.h"
#include "framework/game/SmallGame.h"

namespace rollcall {
namespace {

using testing::ElementsAre;

struct Meter : engine::Injectable, IFeverView {
    void SetAmount(float value, float, float) override { amount = value; }
    void SetState(FeverState state) override { states.push_back(state); }

    float amount = -1;
    std::vector<FeverState> states;
};

class Fever : public testing::Test {
protected:
    void Gain(int times) {
        while (times-- > 0) fever.Gain();
    }

    test::SmallGame game{{.scene = [](engine::Container& scene) { scene.BindAtOnce<Meter, FeverController>(); }}};
    FeverController& fever = game.Get<FeverController>();
    Meter& meter = game.Get<Meter>();
};

TEST_F(Fever, DrainsFillsCoolsAndFillsAgain) {
    // The amounts fit a tenth for each gain and a loss of 0.2 a second: 0.5 - 0.2 = 0.3. Two more
    // seconds would take 0.4, so the meter stops at 0.
    Gain(5);
    game.RunFor(1);
    EXPECT_NEAR(meter.amount, 0.3f, 0.01f);
    game.RunFor(2);
    EXPECT_EQ(meter.amount, 0);

    Gain(10);
    EXPECT_EQ(fever.state(), FeverState::Fever);
    game.RunFor(1);
    // Gains during the fever don't count: after one second the full meter is at 0.5, and it stays
    // there.
    Gain(3);
    EXPECT_NEAR(meter.amount, 0.5f, 0.02f);
    game.RunFor(1.1f);
    EXPECT_THAT(meter.states, ElementsAre(FeverState::Gain, FeverState::Fever, FeverState::Gain));
}

TEST_F(Fever, AWinStopsTheCooling) {
    Gain(10);
    game.RunFor(1);
    game.level().Win();
    // Long enough for the rest to cool away, had the win not frozen the amount at 0.5.
    game.RunFor(2);
    EXPECT_EQ(fever.state(), FeverState::Stop);
    EXPECT_NEAR(meter.amount, 0.5f, 0.02f);
}

}  // namespace
}  // namespace rollcall
