/*
 * Measures the physics step when much happens at once, when almost nothing moves, and when a level
 * is made and removed. The first two build a fresh Stage for each run and pass single steps to a
 * FrameTimes, which outlives the runs and reports percentiles over all of them. The third keeps
 * one Stage and relies on the library's own timing.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float OneStep = 0.02f;

// As much as a large level holds: 1,080 bricks in 18 walls, and 400 gems.
constexpr const char* Level = R"({"children": [
    {"position": [0, -0.5, 0], "BoxCollider": {"_size": [8, 1, 20]}, "repeat": [{"count": 25, "step": [0, 0, 20]}]},
    {"position": [-4.5, 5, 250], "BoxCollider": {"_size": [1, 12, 520]}, "repeat": [{"count": 2, "step": [9, 0, 0]}]},
    {"position": [0, 0, 20], "repeat": [{"count": 18, "step": [0, 0, 25]}], "children": [
        {"position": [-0.5, 2, 0], "BoxCollider": {"_size": [7, 4, 1], "_isTrigger": true}},
        {"position": [-3.6, 0.25, 0], "BoxCollider": {"_size": [0.6, 0.5, 0.5]}, "Rigidbody": {"_isKinematic": true},
         "repeat": [{"count": 10, "step": [0.6, 0, 0]}, {"count": 6, "step": [0, 0.5, 0]}]}]},
    {"position": [3, 1, 5], "SphereCollider": {"_isTrigger": true}, "Rigidbody": {"_isKinematic": true},
     "repeat": [{"count": 400, "step": [0, 0, 1.2]}]},
    {"name": "Player", "position": [3.2, 0.5, 0], "BoxCollider": {}, "Rigidbody": {"_freezeRotation": true}}]})";

// The engine is a member, so it is up before the constructor's body hands the level to Content,
// and each new Stage stores the level again.
struct Stage {
    Stage() { Content::Put("Level", Level); }
    SceneObject& Place(const std::string& path) { return *Instantiate(Content::Load<SceneObject>(path)); }

    Engine engine{{.contentRoots = {ROLLCALL_CONTENT_DIR}}};
};

// Times frames one by one, since it is the slowest that a player feels.
class FrameTimes {
public:
    template <class Work>
    void Time(const Work& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        _ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // Call it once the last sample is in, and with at least one: the indexes need a sample, and
    // the largest is at the back only because of the sort.
    void Report(benchmark::State& state) {
        std::ranges::sort(_ms);
        state.counters["p50_ms"] = _ms[_ms.size() / 2];
        state.counters["p99_ms"] = _ms[_ms.size() * 99 / 100];
        state.counters["max_ms"] = _ms.back();
    }

private:
    std::vector<double> _ms;
};

// The four seconds after 25 characters die and 120 bricks are blown loose, all in one frame.
void PhysicsWipeOut(benchmark::State& state) {
    constexpr Vec3 Blast{0, 0, 13};
    FrameTimes frames;
    for ([[maybe_unused]] auto run : state) {
        // The library's clock runs through this setup too, so its own time column covers more than
        // the steps; the counters hold the steps alone.
        Stage stage;
        const std::vector<Rigidbody*> bricks = stage.Place("Level").GetComponentsInChildren<Rigidbody>();
        std::vector<Ragdoll*> crew;
        for (int i = 0; i < 25; ++i) {
            crew.push_back(stage.Place("Characters/Stickman").GetComponent<Ragdoll>());
            const int row = i / 5;
            // Five abreast from x -1 to 1, in five rows from z 16 to 18, at three heights. Number
            // 7, for example, is in row 1 at x 2 * 0.5 - 1 = 0, y 0.4 and z 16.5.
            crew.back()->transform().setPosition({i % 5 * 0.5f - 1, i % 3 * 0.4f, 16 + static_cast<float>(row) * 0.5f});
        }
        // Untimed, so that the first step of all these new objects does not count towards the
        // frame of the deaths.
        stage.engine.Step(OneStep);

        frames.Time([&] {
            for (Ragdoll* man : crew) {
                man->Kill(OneStep);
                for (Body* limb : man->bodies()) limb->AddExplosionForce(20, Blast, 8, 2, ForceMode::VelocityChange);
            }
            // The list holds every body of the level, and first() needs it to have at least 120.
            for (Rigidbody* brick : std::span(bricks).first(120)) {
                // The bricks start out kinematic, and a force moves only a body that is not, so
                // this comes before the push.
                brick->setKinematic(false);
                brick->AddExplosionForce(6, {0, 1, brick->position().z - 1}, 8, 2, ForceMode::VelocityChange);
            }
            stage.engine.Step(OneStep);
        });
        // Starts at 1 because the blast was step 0: 200 steps of 0.02 s make the four seconds.
        for (int step = 1; step < 200; ++step) frames.Time([&] { stage.engine.Step(OneStep); });
    }
    frames.Report(state);
}
// Ten runs give 2,000 samples, ten of them the frame of the deaths. p99_ms is index 1980, so if
// those ten are the slowest they show in max_ms alone.
BENCHMARK(PhysicsWipeOut)->Unit(benchmark::kMillisecond)->Iterations(10);

// Driving past a level in which nothing else moves.
void PhysicsQuietLevel(benchmark::State& state) {
    FrameTimes frames;
    for ([[maybe_unused]] auto run : state) {
        Stage stage;
        // At x 3.2 the player passes to the right of the bricks, whose last column ends at 2.1,
        // and along the line of gems at x 3.
        Rigidbody& player = *stage.Place("Level").transform().Find("Player")->GetComponent<Rigidbody>();
        player.setVelocity(Forward * 10.0f);
        for (int step = 0; step < 2000; ++step) frames.Time([&] { stage.engine.Step(OneStep); });
        // 2,000 steps of 0.02 s at 10 units a second make 400 units; ending short of 390 means
        // that something held the player, and the times are not those of a drive past the level.
        if (player.position().z < 390) state.SkipWithError("The player got stuck.");
    }
    frames.Report(state);
}
BENCHMARK(PhysicsQuietLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// Making that level, its first step, and taking it down again.
void PhysicsLevelReload(benchmark::State& state) {
    Stage stage;
    // Ahead of the loop, so that whatever a first load costs is not charged to the first run.
    Content::Load<SceneObject>("Level");
    for ([[maybe_unused]] auto run : state) {
        Destroy(&stage.Place("Level"));
        stage.engine.Step(OneStep);
    }
}
BENCHMARK(PhysicsLevelReload)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace engine
