#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct WindowOptions {
    std::string title;
    IVec2 size{540, 960};
    // Needs no display and is never seen: for tools, bots and tests.
    bool offscreen = false;
};

// The app's window and its GL context. Make it before the engine, so that it outlives all that the engine put on the
// GPU. The loop is:   window.PumpEvents();  engine.Step(seconds);  graphics.Draw();  graphics.Present(); window.Swap();
// and between frames WaitForEvents, for as long as the frame's pace leaves.
class Window {
public:
    // Throws a FatalError when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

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

    // The window and its context, or neither.
    bool Open(const WindowOptions& options);

    std::unique_ptr<Native> _native;
};

}  // namespace engine
