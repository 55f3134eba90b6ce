#include "engine/input/Window.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL.h>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/internal/DisplayFaults.h"
#include "engine/storage/Storage.h"

namespace engine {
namespace {

using Action = PointerEvent::Action;

constexpr int SmallestSide = 120;

// With the first line that the drivers printed, which often says which one could not be loaded.
[[noreturn]] void Fail(std::string_view what, const std::vector<std::string>& driverLines) {
    throw FatalError(fmt::format("{} ({}{}{})", what, SDL_GetError(), driverLines.empty() ? "" : "; ",
                                 driverLines.empty() ? "" : driverLines.front()));
}

// Left to itself SDL falls back on a driver that shows nothing, so on a desktop it is told which ones to try.
void RefuseToRunUnseen() {
    if (std::string_view(SDL_GetPlatform()) != "Linux" || SDL_getenv("SDL_VIDEODRIVER")) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

// The game starts no other program. With no session bus named, and none where the desktop keeps its own, the display
// library would start one to make a bus, again and again; named as none, it simply does without.
void StartNoProgram() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code unknown;
    if (runtime && std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", unknown)) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

// The thread that makes the window, and the engine with it.
std::thread::id mainThread;

// The display gone, the app ends at once, but not before the copies of the save under way are on disk, as every change
// is already. While the window opens aside, the engine is still being made on the main thread, and nothing of it may be
// touched from the other.
void FinishTheSaves() {
    if (std::this_thread::get_id() != mainThread) return;
    if (const Storage* storage = FindService<Storage>()) {
        storage->save.Flush();
        storage->preferences.Flush();
    }
}

// Settings for the whole process, made on the thread that makes the window, before it opens on any thread.
void ReadyTheProcess(bool offscreen) {
    // A window turns Ctrl-C into a request to close; a tool, which may never look for one, must simply end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (!offscreen) {
        RefuseToRunUnseen();
        StartNoProgram();
        WatchDisplayFaults(FinishTheSaves);
    }
}

struct Video {
    Video(bool offscreen, bool throughEgl) {
        // Read as the display is opened: it decides how every window of the display gets its context.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, throughEgl ? "1" : "0");
        opened = SDL_VideoInit(offscreen ? "offscreen" : nullptr) == 0;
    }
    ~Video() {
        if (opened) SDL_VideoQuit();
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    bool opened = false;
};

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_a: return Key::A;
        case SDLK_d: return Key::D;
        case SDLK_s: return Key::S;
        case SDLK_w: return Key::W;
        default: return Key::Other;
    }
}

// SDL counts from the top left; the fractions are of the window's size.
Vec2 ScreenPoint(Vec2 fractions) {
    return Vec2(fractions.x, 1 - fractions.y) * Vec2(Screen::size());
}

}  // namespace

struct Window::Native {
    Native(bool offscreen, bool throughEgl) : video(offscreen, throughEgl) {}

    // On a dense display the mouse is reported in units that are larger than pixels.
    Vec2 MousePoint(int x, int y) const {
        IVec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return ScreenPoint((Vec2(x, y) + 0.5f) / Vec2(size));
    }

    void PushFinger(Action action, const SDL_TouchFingerEvent& finger) {
        // A finger's own id is any 64-bit number; ours is its place among those that are down.
        auto place = std::ranges::find(fingers, finger.fingerId);
        if (place == fingers.end()) place = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (place == fingers.end()) return;
        *place = action == Action::Up ? std::nullopt : std::optional(finger.fingerId);
        Service<Input>().PushPointer(
            {action, ScreenPoint({finger.x, finger.y}), static_cast<int>(place - fingers.begin())});
    }

    void Handle(const SDL_Event& event) {
        Input& input = Service<Input>();
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT:
                if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
                input.PushReleaseAll();
                fingers = {};
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                input.PushPointer({event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up,
                                   MousePoint(event.button.x, event.button.y)});
                break;
            case SDL_MOUSEMOTION: input.PushPointer({Action::Move, MousePoint(event.motion.x, event.motion.y)}); break;
            case SDL_MOUSEWHEEL: input.PushScroll(event.wheel.preciseY); break;
            case SDL_FINGERDOWN: PushFinger(Action::Down, event.tfinger); break;
            case SDL_FINGERMOTION: PushFinger(Action::Move, event.tfinger); break;
            case SDL_FINGERUP: PushFinger(Action::Up, event.tfinger); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!event.key.repeat) input.PushKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT: input.PushText(event.text.text); break;
            default: break;
        }
    }

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    std::array<std::optional<SDL_FingerID>, 10> fingers;
};

Window::Window(const WindowOptions& options) {
    mainThread = std::this_thread::get_id();
    ReadyTheProcess(options.offscreen);
    if (!options.opensAside) {
        OpenAll(options);
        SDL_GL_SetSwapInterval(1);
        return;
    }
    _opening = std::thread([this, options] {
        try {
            OpenAll(options);
            // Handed over to the thread that waits for it.
            SDL_GL_MakeCurrent(_native->window.get(), nullptr);
        } catch (...) {
            _openingFailed = std::current_exception();
        }
        // What the library keeps for each thread goes with a thread that it did not make only when told.
        SDL_TLSCleanup();
    });
}

Window::~Window() {
    if (_opening.joinable()) _opening.join();
}

void Window::WaitUntilOpen() const {
    if (!_opening.joinable()) return;
    _opening.join();
    if (_openingFailed) std::rethrow_exception(std::exchange(_openingFailed, nullptr));
    SDL_GL_MakeCurrent(_native->window.get(), _native->context.get());
    SDL_GL_SetSwapInterval(1);
}

void Window::OpenAll(const WindowOptions& options) {
    DriverLines driverLines;
    // An OpenGL ES context is EGL's own business, and through it the window opens sooner than through GLX; where a
    // display has no EGL, GLX is tried after it.
    // A display that one way reached is there, whatever the next way made of it.
    bool reached = false;
    for (const bool throughEgl : {true, false}) {
        _native = nullptr;
        _native = std::make_unique<Native>(options.offscreen, throughEgl);
        reached = reached || _native->video.opened;
        if (_native->video.opened && Open(options)) break;
    }
    // What the drivers that were tried first had refused is of no account once one of them has opened the window, and
    // of none beside the reason when none has.
    TakeDisplayFault();
    const std::vector<std::string> said = driverLines.Take();
    if (!reached) Fail("There is no display to open a window on", said);
    if (!_native->context) Fail("Cannot open a window with OpenGL ES 3.0", said);
    for (const std::string& line : said) Log::Info("As the window opened, a driver said: {}", line);
    if (!options.offscreen) WatchConnectionOf(_native->window.get());
}

bool Window::Open(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A drag goes on, and ends, outside the window too.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only ever receives a finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _native->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.size.x, options.size.y,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_native->window) _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
    if (_native->context) {
        if (!options.offscreen) SDL_SetWindowMinimumSize(_native->window.get(), SmallestSide, SmallestSide);
        return true;
    }
    return false;
}

bool Window::PumpEvents() {
    WaitUntilOpen();
    SDL_PumpEvents();
    if (const std::optional<std::string> fault = TakeDisplayFault()) {
        Application::Fail(*fault);
        return true;
    }
    IVec2 size;
    SDL_GL_GetDrawableSize(_native->window.get(), &size.x, &size.y);
    if (size != Screen::size() && size.x > 0 && size.y > 0) Screen::setSize(size);

    bool heard = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        _native->Handle(event);
        heard = true;
    }
    return heard;
}

bool Window::isHidden() const {
    WaitUntilOpen();
    return (SDL_GetWindowFlags(_native->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool Window::WaitForEvents(double seconds) {
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
    // SDL waits in whole milliseconds; what is left below one is slept.
    const auto milliseconds = static_cast<int>(seconds * 1000);
    if (milliseconds > 0) return SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return false;
}

void Window::Swap() {
    WaitUntilOpen();
    EndIfDisplayLost();
    SDL_GL_SwapWindow(_native->window.get());
}

int Window::displayRate() const {
    WaitUntilOpen();
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(_native->window.get(), &mode) != 0) return 0;
    return mode.refresh_rate;
}

}  // namespace engine
