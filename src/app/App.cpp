#include "app/App.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <utility>

#include <malloc.h>
#include <unistd.h>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioOutput.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/FramePace.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "framework/contexts/PreProjectContext.h"
#include "framework/modules/debug/CheatAndDebugService.h"
#include "framework/settings/Settings.h"
#include "platform/Platform.h"

namespace rollcall {
namespace {

// The content's frame rate, but no faster than the display shows; 0 from either means that it does not say.
int FrameRate(int target, int display) {
    constexpr int FastestRate = 240;
    const int rate = target > 0 && display > 0 ? std::min(target, display) : std::max(target, display);
    return rate > 0 ? rate : FastestRate;
}

// The game reads these without asking whether they are there.
constexpr const char* VitalSettings[] = {"Settings/GameCoreSettings",     "Settings/CharacterSettings",
                                         "Settings/GameplaySettings",     "Settings/MaterialSettings",
                                         "Settings/SlideControlSettings", "Settings/VehicleSettings"};

std::unique_ptr<engine::Window> OpenWindow(const AppOptions& options) {
    if (options.display == AppOptions::Display::None) return nullptr;
    const bool offscreen = options.display == AppOptions::Display::Offscreen;
    return std::make_unique<engine::Window>(
        engine::WindowOptions{"Rollcall", options.size, offscreen, /*opensAside=*/!offscreen});
}

// Nothing is stepped while the window is hidden, but the music and the vehicle's hum would play on.
void WaitInSilence(engine::Window& window) {
    auto* output = engine::FindService<engine::AudioOutput>();
    const bool wasMuted = output && output->muted();
    if (output) output->setMuted(true);
    while (window.isHidden() && !engine::Application::exitCode()) {
        engine::Window::WaitForEvents();
        window.PumpEvents();
    }
    if (output) output->setMuted(wasMuted);
}

// Since the kernel started this process, to the nearest of its clock ticks: the libraries' loading counts too.
double MillisecondsSinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the name, which is in brackets and may hold spaces; the start is the twentieth of them.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 19; ++i) fields >> field;
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double startMs = static_cast<double>(startTicks) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6 - startMs;
}

// While the first level loads behind the loading screen, the large buffers that it makes and frees are each mapped on
// their own and given back when freed, and a free stretch at the top of the heap is soon returned, rather than kept
// for the process's life. Not before the first picture, which would wait on the mapping; and not in play, whose frames
// make and free buffers of a megabyte each time and would pay for mapping them afresh.
void KeepMemoryLean(bool lean) {
    constexpr int MappedFrom = 64 * 1024;
    constexpr int ReturnedPast = 128 * 1024;
    // What the allocator's own adjustment reaches at most.
    constexpr int MappedFromInPlay = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, lean ? MappedFrom : MappedFromInPlay);
    mallopt(M_TRIM_THRESHOLD, lean ? ReturnedPast : 2 * MappedFromInPlay);
}

}  // namespace

App::App(const AppOptions& options)
    : _window(OpenWindow(options)),
      _engine({.contentRoots = options.contentRoots,
               .dataDir = options.dataDir,
               .version = ROLLCALL_VERSION,
               .seed = options.seed}) {
    try {
        engine::Screen::setSize(options.size);
        if (_window) _engine.Add<engine::Graphics>().setScreenIsWindow(true);
        _engine.Add<engine::Storage>();
        RegisterGameTypes(engine::Service<engine::TypeRegistry>());
        if (options.beforeBoot) options.beforeBoot();
        platform::Start(options.platformFile);
        for (const char* path : VitalSettings) engine::Content::Load<SettingsSO>(path);
    } catch (const std::exception& error) {
        throw engine::FatalError(error.what());
    }
    engine::Scenes::Boot({CheatAndDebugStarter::Startup, PreProjectContext::InitializeOnLoad}, "Loading");
    if (_window) {
        // The loading screen's drawings and letters are made while the window opens, which takes longer.
        engine::Service<engine::CanvasSystem>().Prepare();
        _window->WaitUntilOpen();
    }
}

App::~App() = default;

void App::Step(float seconds) {
    if (!engine::Application::exitCode()) _engine.Step(seconds);
}

void App::Draw() {
    engine::Graphics& graphics = *engine::FindService<engine::Graphics>();
    // After the first picture, so as not to delay it, a piece a frame.
    if (engine::Time::frameCount() > 1 && !_warmedUp) _warmedUp = !graphics.WarmUp();
    graphics.Draw();
}

int App::Run() {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };
    engine::FramePace pace(0, {.display = FrameRate(engine::Application::targetFrameRate(), _window->displayRate())});
    double last = 0;
    bool shown = false;
    bool inPlay = false;  // once the first level stands and the loading screen has gone
    std::optional<engine::Mat4> view;
    while (!engine::Application::exitCode()) {
        if (_window->PumpEvents()) pace.Heard(seconds());
        if (_window->isHidden()) {
            WaitInSilence(*_window);
            last = seconds();
            continue;
        }
        // Until the frame is due, anything the player does wakes the loop, and may make it due at once.
        for (double now = seconds(); now < pace.due() && !engine::Application::exitCode(); now = seconds()) {
            if (engine::Window::WaitForEvents(pace.due() - now) && _window->PumpEvents()) pace.Heard(seconds());
        }
        // Nothing is drawn once the app is to end: the display may be what ended it.
        if (engine::Application::exitCode()) break;
        const double now = seconds();
        pace.Began(now);
        Step(static_cast<float>(now - std::exchange(last, now)));
        Draw();
        engine::Graphics& graphics = *engine::FindService<engine::Graphics>();
        graphics.Present();
        _window->Swap();
        if (const engine::Camera* camera = engine::Camera::main()) {
            const engine::Mat4 seen = camera->worldToCamera();
            if (view != seen) pace.Moved(now);
            view = seen;
        }
        if (engine::Application::TakeFullRate()) pace.Moved(now);
        if (shown && !inPlay && !engine::Scenes::Find("Loading")) {
            inPlay = true;
            KeepMemoryLean(false);
        }
        // A frame of nothing but the clear colour does not count.
        if (!shown && graphics.stats().drawCalls > 0) {
            shown = true;
            engine::Log::Info("The first picture was up {:.0f} ms after launch", MillisecondsSinceLaunch());
            KeepMemoryLean(true);
        }
    }
    return *engine::Application::exitCode();
}

}  // namespace rollcall
