#pragma once

#include <exception>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Math.h"

namespace engine {

struct WindowOptions {
    std::string title;
    IVec2 size{540, 960};
    // Needs no display and is never seen: for tools, bots and tests.
    bool offscreen = false;
    // Opens on a thread of its own, so that the caller can start everything else meanwhile: loading the driver takes
    // the longest of all before the first picture. Until WaitUntilOpen, nothing may draw, and nothing may change the
    // environment, which that thread reads.
    bool opensAside = false;
};

// The app's window and its GL context. Make it before the engine, so that it outlives all that the engine put on the
// GPU. The loop is:   window.PumpEvents();  engine.Step(seconds);  graphics.Draw();  graphics.Present(); window.Swap();
// and between frames WaitForEvents, for as long as the frame's pace leaves.
class Window {
public:
    // Throws a FatalError when there is no display or no OpenGL ES 3.0; a window that opens aside throws it from
    // WaitUntilOpen.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Once this returns, the window is open and its GL context is this thread's. Every call below waits for it too.
    void WaitUntilOpen() const;

    // Hands what happened to Input, the size in pixels to Screen, a request to close to Application::Quit, and a
    // request that the display refused to Application::Fail. Says whether anything happened at all. A display that goes
    // away ends the app at once, in one line, once the saves under way are on disk.
    bool PumpEvents();
    // Minimised or hidden: there is no point in stepping or drawing, so call WaitForEvents instead.
    bool isHidden() const;
    // Sleeps until something happens to the window, or for that long at most; says whether something did.
    static bool WaitForEvents(double seconds = 0.25);

    // Shows the frame. The display's own pace may hold it back, but need not.
    void Swap();
    // Of the display the window is on, in frames a second; 0 where it does not say.
    int displayRate() const;

private:
    struct Native;

    // Each way of opening is tried in turn; throws when none works.
    void OpenAll(const WindowOptions& options);
    // The window and its context, or neither.
    bool Open(const WindowOptions& options);

    std::unique_ptr<Native> _native;
    mutable std::thread _opening;
    mutable std::exception_ptr _openingFailed;
};

}  // namespace engine
