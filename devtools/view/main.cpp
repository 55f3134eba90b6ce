/*
 * Runs one of three jobs that the command line picks: checking the content, writing sounds out, or
 * taking pictures and saving them as one sheet. Run sets up only what the job needs, and main
 * turns any error in the log into exit code 1, whether it was thrown or only logged.
 */
#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Window.h"
#include "engine/render/Graphics.h"
#include "view/Check.h"
#include "view/Sounds.h"
#include "view/Studio.h"

namespace rollcall::view {
namespace {

void MakeSheet(const Options& options) {
    engine::Engine::Current().Add<engine::Graphics>();
    Studio studio(options);
    for (const std::string& subject : options.subjects) studio.Add(subject);
    ContactSheet(studio.cells(), options.columns).SavePng(options.out);
}

void Run(const Options& options) {
    // The check starts the game, which brings an engine of its own.
    if (options.check) CheckContent(options.content);
    // A check alone returns on the next line; a check with sounds goes on to write them, without a
    // window.
    const bool draws = !options.check && options.sounds.empty();
    if (!draws && options.sounds.empty()) return;
    // Declared before the engine and so destroyed after it, while the engine's GPU resources still
    // need it.
    std::optional<engine::Window> window;
    if (draws) window.emplace(engine::WindowOptions{.offscreen = true});
    engine::Engine engine({.contentRoots = options.content});
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    if (!options.sounds.empty()) WriteSounds(options.sounds);
    if (draws) MakeSheet(options);
}

}  // namespace
}  // namespace rollcall::view

int main(int argc, char** argv) {
    const rollcall::view::Options options(argc, argv);
    if (options.exitCode) return *options.exitCode;

    bool failed = false;
    const auto printer = engine::Log::Printer(engine::Log::Level::Warning);
    const engine::Log::Listener watcher(
        [&](engine::Log::Level level, std::string_view) { failed |= level == engine::Log::Level::Error; });
    try {
        rollcall::view::Run(options);
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
    return failed ? 1 : 0;
}
