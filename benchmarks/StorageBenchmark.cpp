#include <fstream>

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

// What the game's start waits for as the store begins to write behind, on a thread that needs entries of its own.
void StartWritingALargeSaveBehind(benchmark::State& state) {
    const playtest::ScratchDir folder("benchmark");
    const std::filesystem::path file = LargeSave(folder);
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        auto store = std::make_unique<JsonStore>(file);
        state.ResumeTiming();
        store->WriteBehind();
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartWritingALargeSaveBehind)->Iterations(10)->Unit(benchmark::kMillisecond);

// What a change made in a frame costs that frame, while the store writes behind.
void ChangeALargeSaveInAFrame(benchmark::State& state) {
    const playtest::ScratchDir folder("benchmark");
    JsonStore store(LargeSave(folder));
    store.WriteBehind();
    int level = 0;
    for ([[maybe_unused]] auto run : state) store.Set("Level", ++level);
}
BENCHMARK(ChangeALargeSaveInAFrame)->Unit(benchmark::kMicrosecond);

// One change put on disk whole, synced and renamed, as the store's own thread does it.
void WriteALargeSave(benchmark::State& state) {
    const playtest::ScratchDir folder("benchmark");
    JsonStore store(LargeSave(folder));
    int level = 0;
    for ([[maybe_unused]] auto run : state) store.Set("Level", ++level);
}
BENCHMARK(WriteALargeSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
