#include <random>

#include <CLI/CLI.hpp>

#include "app/GameOptions.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    const engine::Log::Listener printer = engine::Log::Printer(engine::Log::Level::Warning);
    try {
        rollcall::AppOptions options{.dataDir = rollcall::DefaultDataDir(),
                                     .seed = std::random_device()(),
                                     .display = rollcall::AppOptions::Display::Window};
        CLI::App program("Rollcall: gather the crowd, become the vehicle.");
        rollcall::AddGameOptions(program, options);
        CLI11_PARSE(program, argc, argv);
        options.beforeBoot = [] {
            engine::Engine::Current().Add<engine::AudioOutput>(engine::AudioOutput::Device::Speakers);
        };
        return rollcall::App(options).Run();
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return 1;
    }
}
