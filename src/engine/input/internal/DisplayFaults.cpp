#include "engine/input/internal/DisplayFaults.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Faults {
    std::mutex mutex;
    std::optional<std::string> first;
    void (*beforeLoss)() = nullptr;
    Display* window = nullptr;  // the display of the window, once it stands
};

Faults& faults() {
    static Faults faults;
    return faults;
}

int KeepRefusal(Display* display, XErrorEvent* error) {
    std::array<char, 160> text{};
    XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
    const std::lock_guard lock(faults().mutex);
    if (!faults().first) {
        faults().first = fmt::format("The display {} refused a request: {} (request {}.{})", DisplayString(display),
                                     text.data(), error->request_code, error->minor_code);
    }
    return 0;
}

// The standard error stream as it was, while a file in memory stands in for it.
struct Held {
    int stream = -1;
    int file = -1;
};

Held& held() {
    static Held held;
    return held;
}

std::vector<std::string> Release() {
    Held& now = held();
    if (now.stream < 0) return {};
    std::fflush(stderr);
    dup2(now.stream, STDERR_FILENO);
    close(std::exchange(now.stream, -1));
    // Enough for what a driver says; the rest of a runaway one is not worth reading.
    constexpr size_t MostRead = size_t{64} * 1024;
    std::string text(MostRead, '\0');
    const ssize_t length = pread(now.file, text.data(), text.size(), 0);
    close(std::exchange(now.file, -1));
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

// Nothing that talks to the display is safe once its connection is gone, not even to close the window: the app ends
// here.
int EndOnLoss(Display* display) {
    // Said where it is seen, even as the window opens.
    Release();
    Log::Error("The connection to the display {} was lost", DisplayString(display));
    if (faults().beforeLoss) faults().beforeLoss();
    std::fflush(stderr);
    _exit(1);
}

void SayWhatWasHeld() {
    const std::vector<std::string> lines = Release();
    if (lines.empty()) return;
    const std::string_view prefix = "error: ";
    const std::string& first = lines.front();
    std::fprintf(stderr, "%s%s\n", first.starts_with(prefix) ? "" : "error: A driver ended the game: ", first.c_str());
}

}  // namespace

void WatchDisplayFaults(void (*beforeLoss)()) {
    faults().beforeLoss = beforeLoss;
    // A connection that breaks as the picture is sent is found by its error, rather than ending the process unsaid.
    std::signal(SIGPIPE, SIG_IGN);
    XSetErrorHandler(KeepRefusal);
    XSetIOErrorHandler(EndOnLoss);
}

void WatchConnectionOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        faults().window = info.info.x11.display;
    }
}

void EndIfDisplayLost() {
    // Reading what has come in is enough for the library to find the connection broken, and end as it does.
    if (faults().window) XEventsQueued(faults().window, QueuedAfterReading);
}

DriverLines::DriverLines() {
    static const bool sayAtExit = std::atexit(SayWhatWasHeld) == 0;
    const int file = memfd_create("driver-lines", MFD_CLOEXEC);
    if (file < 0) return;
    std::fflush(stderr);
    const int stream = dup(STDERR_FILENO);
    if (!sayAtExit || stream < 0 || dup2(file, STDERR_FILENO) < 0) {
        if (stream >= 0) close(stream);
        close(file);
        return;
    }
    held() = {stream, file};
}

DriverLines::~DriverLines() {
    Release();
}

std::vector<std::string> DriverLines::Take() {
    return Release();
}

std::optional<std::string> TakeDisplayFault() {
    const std::lock_guard lock(faults().mutex);
    return std::exchange(faults().first, std::nullopt);
}

}  // namespace engine
