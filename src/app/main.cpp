#include <algorithm>
#include <optional>
#include <random>
#include <span>
#include <string_view>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "app/GameOptions.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    // Before the drawing driver starts its threads, which would each keep an arena of their own; as many as a large
    // save is read with side by side, which with fewer would wait on each other for every allocation (a save of
    // 200,000 keys took three times as long with two).
    constexpr int Arenas = 5;
    mallopt(M_ARENA_MAX, Arenas);
    // The environment is settled before any thread starts: the window opens on one of its own.
    engine::AudioOutput::ReadyTheProcess();
    // Decided before the options are read, so that no line of the reading is lost.
    const bool verbose =
        std::ranges::find(std::span(argv, argc), std::string_view("--verbose")) != std::span(argv, argc).end();
    const engine::Log::Listener printer =
        engine::Log::Printer(verbose ? engine::Log::Level::Info : engine::Log::Level::Warning);
    try {
        rollcall::AppOptions options{.seed = std::random_device()(), .display = rollcall::AppOptions::Display::Window};
        CLI::App program("Rollcall: gather the crowd, become the vehicle.");
        rollcall::AddGameOptions(program, options);
        bool printsAll = verbose;  // already heeded, above
        program.add_flag("--verbose", printsAll, "Print the whole log, not only warnings and errors");
        if (const std::optional<int> exitCode = rollcall::ReadCommandLine(program, argc, argv)) return *exitCode;
        if (options.dataDir.empty()) options.dataDir = rollcall::DefaultDataDir();
        options.beforeBoot = [] {
            engine::Engine::Current().Add<engine::AudioOutput>(engine::AudioOutput::Device::Speakers);
        };
        return rollcall::App(options).Run();
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return 1;
    }
}
