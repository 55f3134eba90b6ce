/*
 * Measures how long a frame takes from the engine's step to the finished picture. The scene is
 * described in JSON, stored as content and instantiated once ahead of the timed loop, so each
 * iteration draws the next sixtieth of a second of one running scene. Every frame's time is kept,
 * and sorting them afterwards gives the percentiles that the library's mean would hide.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Content.h"
#include "engine/core/Screen.h"
#include "engine/input/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The two repeats of the last entry multiply: 4 across by 15 deep. The last copy stands at x -3 +
// 3 * 2 = 3 and z 3 * 1 + 14 * 4 = 59.
constexpr const char* Stage = R"({"children": [
    {"position": [0, 9, -12], "rotation": [24, 0, 0], "Camera": {}},
    {"position": [0, -0.5, 130], "MeshRenderer": {"mesh": "@Meshes/Cube", "size": [8, 1, 300]}},
    {"position": [0, -12, 0], "MeshRenderer": {"mesh": "@Meshes/Plane", "size": [900, 1, 900], "color": "#58c8e8"}},
    {"template": "@Characters/Stickman", "position": [-3, 0, 0],
     "repeat": [{"count": 4, "step": [2, 0, 1]}, {"count": 15, "step": [0, 0, 4]}]}]})";

// A whole frame, from animating to the last pixel, of 60 stick-men along 60 units of track.
void DrawSixtyStickmen(benchmark::State& state) {
    const Window window({.offscreen = true});
    Engine engine({.contentRoots = {ROLLCALL_CONTENT_DIR}});
    Graphics& graphics = engine.Add<Graphics>();
    Screen::setSize({540, 960});
    Content::Put("Stage", Stage);
    for (Animator* animator : Instantiate(Content::Load<SceneObject>("Stage"))->GetComponentsInChildren<Animator>())
        animator->SetTrigger("Running");

    std::vector<double> frameMs;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(1 / 60.0f);
        graphics.Draw();
        graphics.Present();
        Graphics::Finish();
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(frameMs);
    state.counters["p50_ms"] = frameMs[frameMs.size() / 2];
    // Of 300 sorted frames this is index 297, which leaves two above it.
    state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["draw_calls"] = graphics.stats().drawCalls;
    state.counters["triangles"] = graphics.stats().triangles;
}
// Wall-clock time, since CPU time would leave out whatever the thread spends waiting.
BENCHMARK(DrawSixtyStickmen)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
