#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"
#include "support/game/Game.h"

namespace rollcall {
namespace {

std::vector<std::string> NamesOf(const std::vector<engine::Step>& steps) {
    std::vector<std::string> names;
    names.reserve(steps.size());
    for (engine::Step step : steps) names.emplace_back(engine::FrameOrder[static_cast<size_t>(step)].name);
    return names;
}

// With all that a run of the game may have: a sound device, a tester's tools, a page of the platform's up and a level
// in play. So the order holds no step that nothing runs, and, as the game would log a second registration as an error,
// the game registers none twice.
TEST(GameFrame, RunsEveryDeclaredStep) {
    test::Setup setup = test::Setup().Content("platform", R"({"deviceId": "tester"})");
    setup.app.beforeBoot = [] {
        engine::Engine::Current().Add<engine::AudioOutput>(engine::AudioOutput::Device::Loopback);
    };
    test::Game game(std::move(setup));
    game.Press("Settings");
    game.Press("Privacy");
    game.RunFor(0.6f);

    std::vector<engine::Step> declared;
    for (const engine::StepPlace& place : engine::FrameOrder) declared.push_back(place.step);
    std::vector<engine::Step> registered;
    for (auto phase = engine::Phase::Input; phase <= engine::Phase::Layout;
         phase = static_cast<engine::Phase>(static_cast<int>(phase) + 1)) {
        for (engine::Step step : engine::Engine::Current().StepsOf(phase)) {
            EXPECT_EQ(engine::FrameOrder[static_cast<size_t>(step)].phase, phase);
            registered.push_back(step);
        }
    }
    EXPECT_EQ(NamesOf(registered), NamesOf(declared));
}

}  // namespace
}  // namespace rollcall
