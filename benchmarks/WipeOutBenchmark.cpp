#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/App.h"
#include "engine/storage/Storage.h"
#include "framework/QJStr.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/characters/Character.h"
#include "gameplay/losses/PlayerKillController.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/states/GameSceneState.h"
#include "playtest/Bots.h"
#include "playtest/ScratchDir.h"
#include "playtest/Stage.h"

namespace rollcall {
namespace {

constexpr float Frame = 1.0f / 60;
constexpr int Crowd = 25;
// The first of the campaign whose vehicles hold so many, past its bonus level.
constexpr int Level = 29;

bool InPlay() {
    const auto stage = playtest::Stage::Current();
    return stage && !stage->Get<GameSceneState>().IsIn<GameSceneState::Start>();
}

// The whole game, on the first level, with 25 characters aboard; then all of them die in one frame, as in a dead
// zone, and the frames of the next four seconds are timed: ragdolls, effects, sounds and the loss's own signals.
void PlayWipeOut(benchmark::State& state) {
    std::vector<double> frameMs;
    double killMs = 0;
    int aboard = 0;
    for ([[maybe_unused]] auto run : state) {
        const playtest::ScratchDir dataDir("benchmark");
        App app({.dataDir = dataDir.path(), .contentRoots = {ROLLCALL_CONTENT_DIR}, .beforeBoot = [] {
                     engine::Service<engine::Storage>().save.Set(QJStr::Level, Level - 1);
                 }});
        const std::unique_ptr<playtest::Bot> bot = playtest::MakeBot(playtest::BotKind::Careful, 1);
        for (int frame = 0; frame < 60 * 60 && !InPlay(); ++frame) {
            bot->Act(Frame);
            app.Step(Frame);
        }
        // Without steering the first level is safe; the crowd stands in the way, to be picked up one by one.
        for (int frame = 0; frame < 60 * 4; ++frame) {
            const playtest::Stage stage = *playtest::Stage::Current();
            PlayerView& player = *stage.Get<GCLevelFacade>().playerView();
            if (frame % 2 == 0 && player.captureController->count() < Crowd) {
                Character* character = stage.Get<Character::Factory>().Create();
                character->transform().setPosition(player.transform().position() + engine::Forward * 3.0f);
            }
            app.Step(Frame);
        }
        const playtest::Stage stage = *playtest::Stage::Current();
        aboard = stage.Get<PlayerCaptureController>().count();
        if (aboard < Crowd) {
            state.SkipWithError(fmt::format("Only {} of the crowd came aboard.", aboard).c_str());
            return;
        }

        for (int frame = 0; frame < 60 * 4; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            if (frame == 0) stage.Get<PlayerKillController>().KillAll();
            app.Step(Frame);
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (frame == 0) killMs = std::max(killMs, frameMs.back());
        }
    }
    std::ranges::sort(frameMs);
    state.counters["aboard"] = aboard;
    state.counters["kill_ms"] = killMs;
    state.counters["p50_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["max_ms"] = frameMs.back();
}
BENCHMARK(PlayWipeOut)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace rollcall
