#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Window.h"

namespace rollcall {

struct AppOptions {
    enum class Display { None, Offscreen, Window };

    std::filesystem::path dataDir;
    std::vector<std::filesystem::path> contentRoots;
    // In place of the content's platform.json.
    std::optional<std::filesystem::path> platformFile;
    engine::IVec2 size{540, 960};
    std::uint64_t seed = 1;
    Display display = Display::None;
    // Runs once the engine stands and before the first scene loads: for devices, and a test's own types and content.
    std::function<void()> beforeBoot;
};

// The whole game, from its loading scene to its teardown. Whoever owns it hands in the time.
class App {
public:
    // Throws a FatalError if the game cannot start.
    explicit App(const AppOptions& options);
    ~App();

    void Step(float seconds);
    // Needs a display.
    void Draw();
    // Plays in the window, on the real clock, until the app ends; returns its exit code.
    int Run();

private:
    // In this order, so that the window outlives all that the engine has put on the GPU.
    std::unique_ptr<engine::Window> _window;
    engine::Engine _engine;
    bool _warmedUp = false;
};

}  // namespace rollcall
