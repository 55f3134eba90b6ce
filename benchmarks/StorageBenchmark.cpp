#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/storage/JsonStore.h"
#include "playtest/ScratchDir.h"

namespace engine {
namespace {

// As many keys as a save may come to hold, most of them kept for a later version of the game.
constexpr int Keys = 200'000;

// Each key holds a number, or with `records` a record of one field.
std::filesystem::path LargeSave(const playtest::ScratchDir& folder, bool records = true) {
    std::filesystem::path file = std::filesystem::path(folder.path()) / "save.json";
    std::ofstream stream(file);
    stream << R"({"Level": 0, "BonusLevels": {"_promptedIndexes": [10, 20], "_passedIndexes": [10]})";
    for (int i = 0; i < Keys; ++i) {
        stream << ",\"FromALaterVersion" << i << "\": ";
        if (records) {
            stream << "{\"_count\": " << i << "}";
        } else {
            stream << i;
        }
    }
    stream << "}";
    return file;
}

// Reading the whole save, as the game does once as it starts; not the freeing, which waits for the game's end.
void OpenALargeSave(benchmark::State& state) {
    const playtest::ScratchDir folder("benchmark");
    const std::filesystem::path file = LargeSave(folder, state.range(0) != 0);
    for ([[maybe_unused]] auto run : state) {
        auto store = std::make_unique<JsonStore>(file);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenALargeSave)->ArgName("records")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a change costs the frame that makes it: a line added to the journal and synced, and now and then the journal
// handed to the store's thread to fold. As a save holds it at the start (0), and with as many keys as one may come to
// hold. The slowest changes are counted too, since a frame waits for each.
void ChangeASaveInAFrame(benchmark::State& state) {
    const playtest::ScratchDir folder("benchmark");
    const std::filesystem::path file =
        state.range(0) != 0 ? LargeSave(folder) : std::filesystem::path(folder.path()) / "save.json";
    JsonStore store(file);
    std::vector<double> took;
    int level = 0;
    for ([[maybe_unused]] auto run : state) {
        const auto began = std::chrono::steady_clock::now();
        store.Set("Level", ++level);
        took.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    std::ranges::sort(took);
    const auto at = [&](double share) {
        return took[static_cast<size_t>(share * static_cast<double>(took.size() - 1))];
    };
    state.counters["p50ms"] = at(0.5);
    state.counters["p99ms"] = at(0.99);
    state.counters["maxms"] = took.back();
}
BENCHMARK(ChangeASaveInAFrame)->ArgName("large")->Arg(0)->Arg(1)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

// What the frame that asks for a backup of a large save, or for a copy of it with a damaged entry, waits for: the copy
// itself is written on the store's thread.
void CopyALargeSaveInAFrame(benchmark::State& state) {
    const playtest::ScratchDir folder("benchmark");
    JsonStore store(LargeSave(folder));
    store.Flush();
    for ([[maybe_unused]] auto run : state) {
        if (state.range(0) != 0) {
            store.KeepAside([](const std::filesystem::path&) {});
        } else {
            store.CreateBackup();
        }
        state.PauseTiming();
        store.Set("Level", static_cast<int>(state.iterations()));
        store.Flush();
        store.Report();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyALargeSaveInAFrame)->ArgName("aside")->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMicrosecond);

// The journal folded into the file, whole, synced and renamed, as the store's end does it, and its thread each time
// the journal has grown.
void FoldALargeSave(benchmark::State& state) {
    const playtest::ScratchDir folder("benchmark");
    const std::filesystem::path file = LargeSave(folder);
    int level = 0;
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        auto store = std::make_unique<JsonStore>(file);
        store->Set("Level", ++level);
        store->Flush();
        state.ResumeTiming();
        store.reset();
    }
}
BENCHMARK(FoldALargeSave)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
