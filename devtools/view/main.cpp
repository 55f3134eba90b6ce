#include <fmt/core.h>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/input/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "view/Studio.h"

namespace rollcall::view {
namespace {

void CheckFile(const std::string& path) {
    const auto* texture = dynamic_cast<const engine::Texture*>(&engine::Content::Load<engine::Object>(path));
    try {
        // Drawings are otherwise left alone until they are first shown.
        if (texture) texture->bitmap();
    } catch (const engine::ContentError& error) {
        throw engine::ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

void CheckContent() {
    int loaded = 0;
    std::vector<std::string> paths = engine::Content::List("");
    // The stand-ins' set-up is no asset; it is checked as the game starts.
    std::erase(paths, "platform");
    for (const std::string& path : paths) loaded += engine::Guarded([&] { CheckFile(path); }) ? 1 : 0;
    fmt::print("{} of {} files are in order\n", loaded, paths.size());
}

void MakeSheet(const Options& options) {
    engine::Engine::Current().Add<engine::Graphics>();
    Studio studio(options);
    for (const std::string& subject : options.subjects) studio.Add(subject);
    ContactSheet(studio.cells(), options.columns).SavePng(options.out);
}

void Run(const Options& options) {
    std::optional<engine::Window> window;
    if (!options.check) window.emplace(engine::WindowOptions{.offscreen = true});
    engine::Engine engine({.contentRoots = options.content});
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    options.check ? CheckContent() : MakeSheet(options);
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
